#pragma once

#include <string>
#include <string_view>

namespace engine::net {

// Resolves a URI reference against an absolute base URI by the rules of RFC 3986, section 5.2 (strict
// parser), and gives the text of the result (section 5.3). A base with a path keeps that path up to its last
// "/"; a reference with a scheme replaces the base; dot segments are removed. Throws ArgumentError when the
// base has no scheme.
std::string ResolveUri(std::string_view base, std::string_view reference);

}  // namespace engine::net
