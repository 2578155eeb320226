#pragma once

#include <string>
#include <vector>

#include "game/level/verozero/verozero.h"

/// The Verozeros of a scene.
class VerozeroPool final : public Behaviour {
public:
    static inline Ref<VerozeroPool> instance;

    /// In the order in which they were added.
    std::vector<Ref<Verozero>> verozerosInScene;
    std::vector<Ref<Verozero>> verozerosInView;

    /// It takes a vowel too. Logs an error and gives nothing if that Verozero is not there.
    Ref<Verozero> GetVerozeroByKey(const std::string& verozeroKey) const;
    bool CheckIfVerozeroInView(const Ref<Verozero>& verozero) const;
    /// Empty if nobody in the scene does.
    Ref<Verozero> WhoEats(const std::string& vowel) const;

private:
    void OnCreate() override { instance = this; }
};
