#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"

class IPlantEdible;
class Verozero;
class Word;

namespace Tamrion::Plant {

/// What a plant has swallowed. A thing is hidden while it is inside, and is left where it is when
/// it is released: throwing it out is the plant's business.
class PlantStomach final {
public:
    /// All that is inside of one kind. A thing is there at most once.
    template <class T>
    class Compartment {
    public:
        explicit Compartment(PlantStomach& stomach) : stomach_(stomach) {}

        Event<Ref<T>> onEat;
        Event<Ref<T>> onRelease;

        /// The oldest first.
        const std::vector<Ref<T>>& contents() const { return contents_; }
        int count() const { return static_cast<int>(contents_.size()); }
        bool empty() const { return contents_.empty(); }

        /// False if it is inside already.
        bool Add(const Ref<T>& thing);
        /// False if it is not inside.
        bool Remove(const Ref<T>& thing);
        /// Empty if there is no such index.
        Ref<T> RemoveAtIndex(int index);
        void RemoveAll();

    private:
        PlantStomach& stomach_;
        std::vector<Ref<T>> contents_;
    };

    PlantStomach() = default;
    PlantStomach(const PlantStomach&) = delete;

    /// For every kind, after the compartment's own event. onChanged follows both.
    Event<> onEat, onRelease, onChanged;

    Compartment<Verozero> verozeros{*this};
    Compartment<Word> words{*this};
    Compartment<IPlantEdible> edibles{*this};

    int count() const { return verozeros.count() + words.count() + edibles.count(); }

    // A key is the plant's preference. Without one, nothing is disliked.
    bool ContainsDislikedVerozeros(const std::string& key) const;
    bool ContainsDislikedObjects(const std::string& key) const;
    /// These two release the newest, and are empty if nothing is disliked.
    Ref<Verozero> RemoveNextDislikedVerozero(const std::string& key);
    Ref<Word> RemoveNextDislikedWord(const std::string& key);
    void RemoveAllDislikedVerozeros(const std::string& key);
    void RemoveAllDislikedWords(const std::string& key);

    /// Whether it is the trio's key, or one of their vowels.
    static bool IsZuruDizoZavo(const std::string& vowel);

    /// Words and Verozeros ride along behind this point.
    void MoveContentsToPosition(Vec3 position) const;
    /// Releases the words, and then the Verozeros.
    void Clear();
};

}  // namespace Tamrion::Plant
