/*
 * Writes content folders as one JSON document and reads them back. The types and data of a record
 * travel as strings that themselves hold JSON, so reading parses twice: the container first, then
 * the two texts of each record. The writer copies those texts as they stand, so OnBeforeSerialize
 * must have run on a record before it is written.
 */
#include "src/foundation/content/records/ContentContainer.h"

namespace bridgehold {

std::string WriteContainer(const std::vector<ContentFolder>& folders) {
    std::string text = "{\"folders\":[";
    for (std::size_t f = 0; f < folders.size(); ++f) {
        text += f == 0 ? "\n" : ",\n";
        // The name goes through dump() so that quotes and backslashes in it are escaped.
        text += "{\"name\":" + nlohmann::json(folders[f].name).dump() + ",\"records\":[";
        const std::vector<ContentDataRow>& records = folders[f].records;
        for (std::size_t r = 0; r < records.size(); ++r) {
            const nlohmann::json record = {{"name", records[r].name},
                                           {"serializedTypes", records[r].serializedTypes},
                                           {"_serializedData", records[r]._serializedData}};
            text += (r == 0 ? "\n" : ",\n") + record.dump();
        }
        text += "]}";
    }
    text += "\n]}\n";
    return text;
}

std::vector<ContentFolder> ReadContainer(std::string_view text) {
    std::vector<ContentFolder> folders;
    try {
        const nlohmann::json document = nlohmann::json::parse(text);
        for (const nlohmann::json& folderJson : document.at("folders")) {
            ContentFolder folder{folderJson.at("name").get<std::string>(), {}};
            for (const nlohmann::json& recordJson : folderJson.at("records")) {
                ContentDataRow record;
                record.name = recordJson.at("name").get<std::string>();
                record.serializedTypes = recordJson.at("serializedTypes").get<std::string>();
                record._serializedData = recordJson.at("_serializedData").get<std::string>();
                // Inside the try block because the inner texts are parsed here too, and a fault in
                // them must surface as the same ContentContainerException.
                record.OnAfterDeserialize();
                folder.records.push_back(std::move(record));
            }
            folders.push_back(std::move(folder));
        }
    } catch (const nlohmann::json::exception& error) {
        throw ContentContainerException(std::string("Damaged content container: ") + error.what());
    }
    return folders;
}

} // namespace bridgehold
