#pragma once

#include <string>

#include "engine/base/Ref.h"

/// What a global event ("GU_EV") or an enum event ("GU_EE") carries as its user data.
class __GlobalEventHolder : public Ref {
public:
    static __GlobalEventHolder* create(const std::string& name, int id, void* userData, int enumValue);

    std::string name;
    int id = 0;
    int enumValue = 0;
    void* userData = nullptr;  // not owned
};
