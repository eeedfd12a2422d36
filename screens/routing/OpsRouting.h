#pragma once

namespace Client::Routing {

// The router of operations tools; it has no operations yet.
class OpsRouting {};

}  // namespace Client::Routing
