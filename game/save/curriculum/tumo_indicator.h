#pragma once

#include <string>

/// Sums up the current child's reading as a number from 0 to 4. The first level is won by
/// collecting letters, and the others by the best score with either lock.
class TumoIndicator final {
public:
    static constexpr int lettersRequiredForLevel1 = 5;
    static constexpr int pointsRequiredForLevel2 = 15;
    static constexpr int pointsRequiredForLevel3 = 30;
    static constexpr int pointsRequiredForLevel4 = 50;

    /// Rounded down to a tenth: "0.8", "1", "2.4".
    static std::string CalculateScore();

    /// Each adds to the score how much of its level has been done, from 0 to 1.
    static bool Level_1_RequirementMet(double& score);
    static bool Level_2_RequirementMet(double& score);
    static bool Level_3_RequirementMet(double& score);
    static bool Level_4_RequirementMet(double& score);
};
