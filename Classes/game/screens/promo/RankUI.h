#pragma once

#include <string>

#include "ui/windows/BaseLongWindowUI.h"

class NumberAtlas;

/// One row of the ranking.
class RankCell : public Node {
public:
    static constexpr Size kSize{485, 96};

    bool init() override;

    /// Makes up the whole row from the rank.
    void setByRank(int place);
    /// The first three get a medal in place of a number.
    void setRank(int place);
    void setRoleID(int id);
    void setBallID(int id);
    void setNickName(const std::string& name);
    void setMaxLevel(int level);

private:
    Sprite* medal = nullptr;
    NumberAtlas* rankNumber = nullptr;
    VeltoLabel* nameLabel = nullptr;
    VeltoLabel* levelLabel = nullptr;
    Sprite* head = nullptr;
    Sprite* ball = nullptr;
    int roleId = -1;
};

/// A ranking of made-up players; no server is asked.
class RankUI : public BaseLongWindowUI {
public:
    bool init() override;

private:
    /// The list counts from its bottom.
    static int _getRankByIndex(int index);
    static void _createCell(Node* cell, int index);
    static void _setCell(Node* cell, int index);
};
