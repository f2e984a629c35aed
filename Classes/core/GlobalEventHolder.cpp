/*
 * Gathers an event's values into one reference-counted object, storing the user data pointer just
 * as given.
 */
#include "core/GlobalEventHolder.h"

__GlobalEventHolder* __GlobalEventHolder::create(const std::string& name, int id, void* userData, int enumValue) {
    auto* holder = makeRef<__GlobalEventHolder>();
    holder->name = name;
    holder->id = id;
    holder->userData = userData;
    holder->enumValue = enumValue;
    return holder;
}
