#pragma once

#include "engine/scene/Node.h"

class GameUtils;

/// The director's notification node. It draws nothing: its visit, once a frame, runs the jobs queued in `GameUtils`.
class MainThreadNode : public Node {
public:
    static constexpr int kTag = 647236854;

    bool init() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    GameUtils* utils = nullptr;
};
