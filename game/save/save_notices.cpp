#include "game/save/save_notices.h"

#include <set>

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
         {SaveNotice::Lost, SaveNotice::ChildrenListedWithoutList,
          SaveNotice::ChildListedWithoutList, SaveNotice::ChildrenListedAgain,
          SaveNotice::ChildListedAgain, SaveNotice::Restored, SaveNotice::PutInPlace,
          SaveNotice::NotSaved}) {
        if (notices->untold.erase(notice)) return notice;
    }
    return std::nullopt;
}
