/*
 * Restarts a short swell on each digit when the text is set, dropping any that still runs.
 */
#include "game/play/feedback/ScaleAtlas.h"

#include "engine/actions/Actions.h"

void ScaleAtlas::setString(const std::string& newText) {
    NumberAtlas::setString(newText);
    for (Node* digit : getChildren()) {
        digit->stopAllActions();
        digit->runAction(Sequence::create(ScaleTo::create(0.2f, 1.3f), ScaleTo::create(0.2f, 1)));
    }
}
