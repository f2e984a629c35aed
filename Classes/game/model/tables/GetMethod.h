#pragma once

/// How a role or a ball is obtained. The numbers 3 and 4 mean one thing for roles and another for balls.
enum class GetMethod : int {
    Gold = 0,
    SignIn = 1,
    Gift = 2,
    RoleHelmets = 3,
    RoleGems = 4,
    BallMaze = 3,
    BallRating = 4,
    BallTime = 5,
    BallHidden = 6,
};
