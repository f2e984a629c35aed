#pragma once

#include <vector>

#include "engine/actions/Action.h"

/// An action inside another. Copying clones it, so that a cloned composite shares nothing with its original.
class InnerAction : public RefPtr<FiniteTimeAction> {
public:
    InnerAction(FiniteTimeAction* action) : RefPtr(action) {}
    InnerAction(const InnerAction& other) : RefPtr(other->clone()) {}
    InnerAction(InnerAction&&) = default;
};

/// Actions one after the other, catching up within a frame. Null entries are left out.
/// When a callback stops the sequence, the instant actions straight after it still run.
class Sequence : public Cloneable<Sequence> {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, const Rest&... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

    void update(float progress) override;

private:
    void begin() override;
    void onStop() override;

    std::vector<InnerAction> steps;
    size_t current = 0;
    float currentStart = 0;  // seconds into the sequence
    bool currentStarted = false;
};

/// Actions side by side, as long as the longest. Null entries are left out.
class Spawn : public Cloneable<Spawn> {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, const Rest&... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    void update(float progress) override;

private:
    void begin() override;
    void onStop() override;

    std::vector<InnerAction> parts;
    std::vector<bool> finished;
};

class Repeat : public Cloneable<Repeat> {
public:
    /// Null for a null action.
    static Repeat* create(FiniteTimeAction* action, int times);
    Repeat(FiniteTimeAction* action, int times);

    void update(float progress) override;

private:
    void begin() override;
    void onStop() override;

    InnerAction inner;
    int times;
    int passesDone = 0;
};

class RepeatForever : public Cloneable<RepeatForever, Action> {
public:
    /// Null for a null action. One of length 0 runs once a frame.
    static RepeatForever* create(FiniteTimeAction* action);
    explicit RepeatForever(FiniteTimeAction* action) : inner(action) {}

    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    void onStart() override;
    void onStop() override;

    InnerAction inner;
};
