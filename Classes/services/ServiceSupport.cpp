/*
 * Lets services walk their tables, read text cells and hand work to the main thread.
 */
#include "services/ServiceSupport.h"

#include <rapidjson/document.h>

#include "core/DataCoder.h"
#include "core/VeltoValueMap.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace services {

void forEachTableRow(const std::string& path, const RowReader& read) {
    rapidjson::Document table;
    if (DataCoder::readJsonDocFromEncodeFile(path, table, true, true)) {
        VeltoValueMap(table).forEach(read);
    }
}

std::string textCell(const VeltoValueMap& cell) {
    std::string text = cell.asString();
    return text == "-" ? "" : text;
}

void postToMainThread(std::function<void()> job) {
    // The job is queued and runs later, so what it captures must still be alive by then.
    Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(job));
}

}  // namespace services
