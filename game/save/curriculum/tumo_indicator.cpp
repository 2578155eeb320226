/*
 * Turns the child's letters and lock highscores into one number by adding up the shares of four
 * levels. CalculateScore asks the level checks in order. Each adds its share through AddShare and
 * tells whether its level is full, and the first that is not ends the sum.
 */
#include "game/save/curriculum/tumo_indicator.h"

#include <algorithm>
#include <cmath>

#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/text/strings.h"

namespace {

int BestHighscore() {
    const CurriculumData& curriculum = SaveManager::currentProfile()->curriculum;
    return std::max(curriculum.plateLockProgression.highscore(),
                    curriculum.spinnerLockProgression.highscore());
}

// The double keeps the fraction of the division: 22 points in a level from 15 to 30 add 7/15,
// about 0.47.
bool AddShare(double& score, double reached, int from, int to) {
    score += std::clamp((reached - from) / (to - from), 0.0, 1.0);
    return reached >= to;
}

}  // namespace

std::string TumoIndicator::CalculateScore() {
    double score = 0;
    for (const auto met : {Level_1_RequirementMet, Level_2_RequirementMet, Level_3_RequirementMet,
                           Level_4_RequirementMet}) {
        // Without this stop, 4 letters and 30 points would give 2.8 instead of 0.8.
        if (!met(score)) break;
    }
    return Strings::FromNumber(std::floor(score * 10) / 10);
}

bool TumoIndicator::Level_1_RequirementMet(double& score) {
    const LetterCollection& letters = SaveManager::currentProfile()->curriculum.letterCollection;
    return AddShare(score, letters.GetCollectedAlphabet().size(), 0, lettersRequiredForLevel1);
}

bool TumoIndicator::Level_2_RequirementMet(double& score) {
    return AddShare(score, BestHighscore(), 0, pointsRequiredForLevel2);
}

bool TumoIndicator::Level_3_RequirementMet(double& score) {
    return AddShare(score, BestHighscore(), pointsRequiredForLevel2, pointsRequiredForLevel3);
}

bool TumoIndicator::Level_4_RequirementMet(double& score) {
    return AddShare(score, BestHighscore(), pointsRequiredForLevel3, pointsRequiredForLevel4);
}
