#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/model/tables/GetMethod.h"

/// Design pixels to a metre of the physics world.
inline constexpr float kPixelsPerMetre = 40;

/// A kind of ball.
struct BallInfo {
    /// The user file that maps a ball's id to the wall-clock second at which its waiting time began.
    static constexpr char kStartTimesKey[] = "Ball_StartTime";

    int id = 0;
    bool allowRotate = false;
    std::vector<Vec2> points;  // metres; at most 12
    int pointsGroupCount = 0;  // points to each polygon
    int ballClass = 0;
    int ballHeight = 0;
    int ballWidth = 0;
    int ballSkill = 0;
    GetMethod getMethod = GetMethod::Gold;
    int price = 0;
    std::string res;  // frame names: normal, critical, shadow, showcase
    std::string resCri;
    std::string resShadow;
    std::string resShow;
    std::string resLight;  // empty for a ball without a light
    std::string name;      // localised
    std::string details;
    int unlockTime = 0;  // seconds
    int startTime = 0;

    /// Of two rows with one id the first is kept.
    static void loadInfos(std::map<int, BallInfo>& balls);
};
