#include "game/save/save_notices.h"

#include <set>

#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/static.h"

namespace {

struct Notices {
    std::set<SaveNotice> raised;
    std::set<SaveNotice> untold;
};

Static<Notices> notices;

}  // namespace

void SaveNotices::Raise(SaveNotice notice) {
    if (notices->raised.insert(notice).second) notices->untold.insert(notice);
}

std::optional<SaveNotice> SaveNotices::Take() {
    // Lost weighs more than Restored, and either more than a disk that is full for now.
    for (const SaveNotice notice :
         {SaveNotice::Lost, SaveNotice::NotFound, SaveNotice::ChildrenListedWithoutList,
          SaveNotice::ChildListedWithoutList, SaveNotice::ChildrenListedAgain,
          SaveNotice::ChildListedAgain, SaveNotice::Restored, SaveNotice::PutInPlace,
          SaveNotice::NotSaved}) {
        if (!notices->untold.erase(notice)) continue;
        // What came about together is told in one message, lest the parent tap through several
        // before the child can play; what comes about later is told then.
        for (const SaveNotice passed : notices->untold) {
            Log::Info("Not telling the parent of {} beside {}", EnumName(passed), EnumName(notice));
        }
        notices->untold.clear();
        return notice;
    }
    return std::nullopt;
}
