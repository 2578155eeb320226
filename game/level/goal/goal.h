#pragma once

#include <set>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/text/unicode.h"

/// The straw through which the Verozeros leave a level.
class Goal final : public Behaviour {
public:
    static inline Ref<Goal> instance;

    Ref<SceneObject> mouth;

    void NotifyAllVowelsAcquired(const std::string& verozeroKey) {
        fedVerozeros_.insert(Unicode::ToLower(verozeroKey));
    }
    void NotifyAllKeywordsFound() { allKeywordsFound_ = true; }

    bool HasAllVowels(const std::string& verozeroKey) const {
        return fedVerozeros_.contains(verozeroKey);
    }
    bool allKeywordsFound() const { return allKeywordsFound_; }

private:
    void OnCreate() override { instance = this; }

    std::set<std::string> fedVerozeros_;
    bool allKeywordsFound_ = false;
};
