/*
 * Joins the database part and the path into a relative reference and leaves its resolution against
 * the host to ResolveUri.
 */
#include "data/providers/ServerAddress.h"

#include "engine/net/Uri.h"

namespace Orvanta::Core::DataManager::Provider::detail {

std::string RequestAddress(const std::string& host, const std::string& dbPrefix, const std::string& dbPostfix,
                           const std::string& path, bool isTextResponse) {
    // Prefix "db", postfix "_t" and path "x" give "db_t/x" for text, otherwise "db/x".
    std::string database = isTextResponse ? dbPrefix + dbPostfix : dbPrefix;
    std::string reference;
    if (database.empty() || path.starts_with('/'))
        reference = path;
    else if (database.ends_with('/'))
        reference = database + path;
    else
        reference = database + "/" + path;
    return engine::net::ResolveUri(host, reference);
}

}  // namespace Orvanta::Core::DataManager::Provider::detail
