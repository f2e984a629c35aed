#pragma once

#include "engine/base/Ref.h"

class Node;

/// Something that a node does over time. Starting resets all its state, so a finished action can be run again.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    /// An autoreleased copy that runs on its own.
    virtual Action* clone() const = 0;

    void start(Node* node);
    void stop();
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    /// The node that it was last started on.
    Node* getTarget() const { return target; }
    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }

protected:
    virtual void onStart() {}
    virtual void onStop() {}
    bool isRunning() const { return running; }
    /// Tells a step whether one of its callbacks has started the action anew.
    unsigned getStartCount() const { return startCount; }

    Node* target = nullptr;

private:
    int tag = kNoTag;
    unsigned startCount = 0;
    bool running = false;
};

/// An action of known length, which may be 0.
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration = 0);
    FiniteTimeAction* clone() const override = 0;

    void step(float dt) override;
    bool isDone() const override { return done; }
    /// Shows the state at `progress`, from 0 to 1; an ease may overshoot.
    virtual void update(float progress) = 0;

    float getDuration() const { return duration; }
    float getElapsed() const { return static_cast<float>(elapsed); }

protected:
    /// Sums of frame times fall a hair short of round numbers; this much short counts as there.
    static constexpr float kTimeSlack = 1e-5f;

    /// Takes the target's starting values.
    virtual void begin() {}

    float duration;

private:
    void onStart() final;

    double elapsed = 0;
    bool done = false;
};

/// A finite action that takes time, or could: everything but the instant ones.
class ActionInterval : public FiniteTimeAction {
public:
    using FiniteTimeAction::FiniteTimeAction;
    ActionInterval* clone() const override = 0;
};

/// An action that is over in the tick in which it starts.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
};

/// Gives an action class its `clone`, through its copy constructor.
template <typename Derived, typename Base = ActionInterval>
class Cloneable : public Base {
public:
    using Base::Base;
    Base* clone() const override { return makeRef<Derived>(static_cast<const Derived&>(*this)); }
};
