/*
 * Registers the app's parser under its type name and passes the RemoteConfig text on to its table.
 */
#include "framework/Statics/Parser.h"

#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"

namespace Quillbarn::Statics {

ParserRegistry::ParserRegistry() {
    makers.emplace(Parser::TypeName, [] { return std::make_unique<Parser>(); });
}

bool Parser::ParseStatic(std::string_view key, std::string_view jsonString) {
    // Other tables count as success, so they do not make the loader report failure.
    return key != RemoteConfig::TableName || DataBase::Parse<RemoteConfig>(jsonString);
}

}  // namespace Quillbarn::Statics
