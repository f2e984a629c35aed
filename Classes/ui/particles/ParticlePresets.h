#pragma once

#include "engine/particles/ParticleConfig.h"
#include "ui/particles/ParticleNode.h"

struct ParticleImage;

/// A built-in emitter.
struct ParticlePreset {
    /// Null for an unknown value.
    static const ParticlePreset* find(ParticleNode::Example example);

    Vec2 positionIn(Size window) const { return window.at(placeInWindow) + offset; }
    ParticleConfig configFor(int particleCount, Size window) const;

    ParticleNode::Example example;
    int count;
    const ParticleImage* image = nullptr;
    Vec2 placeInWindow{};  // in fractions of the window
    Vec2 offset{};
    bool spansWindow = false;  // particles start anywhere across the window's width
    bool burst = false;        // the whole count is emitted over the duration
    ParticleConfig config{};   // without an emission rate, the one that sustains the count
};
