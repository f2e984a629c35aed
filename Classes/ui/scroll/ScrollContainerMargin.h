#pragma once

/// Free space round one cell, or round all the cells of a list.
struct ScrollContainerMargin {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};
