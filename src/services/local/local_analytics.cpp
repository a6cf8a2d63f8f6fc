/*
 * Writes events to a file, one line of JSON each, and cuts the file back once it outgrows
 * maxBytes. A failure in either step becomes a warning and a Failed result.
 */
#include "services/local/local_analytics.h"

#include "engine/base/log.h"
#include "engine/format/json.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

struct ToJson {
    // Floats prefer this overload to the template below, so they alone pass through jsonNumber.
    Json operator()(float value) const { return jsonNumber(value); }
    Json operator()(const auto& value) const { return value; }
};

}  // namespace

AnalyticsResult LocalAnalytics::customEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Json values = Json::object();
    for (const auto& parameter : parameters) values[parameter.name] = std::visit(ToJson(), parameter.value);

    try {
        appendToFile(file_, writeJson({{"event", name}, {"parameters", values}}) + '\n');
        // Checked after the append, so the file may exceed the limit by the newest event until it
        // is cut.
        if (std::filesystem::file_size(file_) > maxBytes) dropOldestEvents();
        return AnalyticsResult::Ok;
    } catch (const std::exception& error) {
        logWarning("The event {} was not recorded: {}", name, error.what());
        return AnalyticsResult::Failed;
    }
}

void LocalAnalytics::dropOldestEvents() const {
    const std::string lines = readFile(file_);
    // Looks for the first line end at or after the cut, so that no event is split. With maxBytes
    // 1000 and 1100 bytes the search starts at 599; a line end at 640 keeps everything from 641
    // on. The file is larger than maxBytes here, so the subtraction cannot wrap.
    const std::size_t lastDropped = lines.find('\n', lines.size() - maxBytes / 2 - 1);
    writeFile(file_, std::string_view(lines).substr(lastDropped + 1));
}

}  // namespace ember
