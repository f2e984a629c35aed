#include "ui/media/VeltoAudioInfo.h"

#include "core/VeltoValueMap.h"

void VeltoAudioInfo::loadFromDataMap(const VeltoValueMap& row) {
    const std::string file = row["res"].asString();
    res = file.empty() || file == "-" ? "" : "audio/" + file + ".mp3";
    type = row["type"].asInt();
    track = row["track"].asInt();
    loop = row["loop"].asBool();
    allowMiss = row["allowMiss"].asBool();

    // Group keys share the play history with sound ids, so they are kept negative.
    const int limit = row["limitFlag"].asInt();
    limitFlag = limit > 0 ? ~limit : limit;
}
