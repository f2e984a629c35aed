#pragma once

#include <rapidjson/fwd.h>

#include <memory>

#include "core/VeltoValueMap.h"

/// A copy of a record for an action that is built later, when the layout's document may be gone. Cheap to copy.
class KeptRecord {
public:
    explicit KeptRecord(const VeltoValueMap& record);

    VeltoValueMap view() const;

private:
    std::shared_ptr<rapidjson::Document> document;
};
