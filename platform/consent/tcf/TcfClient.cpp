/*
 * Builds a vendor list from a packaged asset or a document and puts a new parser over it. The list
 * is complete before the member is assigned, so an exception on the way leaves the earlier parser
 * in place.
 */
#include "platform/consent/tcf/TcfClient.h"

#include "engine/loop/App.h"
#include "engine/resources/Resources.h"

namespace Orvanta::Legal::Tcf {

void TcfScriptable::RegisterAssetType() {
    engine::Resources::RegisterAssetType<TcfScriptable>("TcfScriptable");
}

TcfClient& TcfClient::I() {
    return engine::App::Current().Local<TcfClient>();
}

void TcfClient::Initialize(const TcfScriptable& config) {
    auto list = std::make_shared<VendorList>();
    list->GvlSpecificationVersion = config.GvlSpecificationVersion;
    list->VendorListVersion = config.VendorListVersion;
    list->TcfPolicyVersion = config.TcfPolicyVersion;
    list->LastUpdated = engine::DateTime::FromUnixTimeMilliseconds(config.LastUpdated);
    for (const Purpose& purpose : config.Purposes) {
        // Checked here because Add would silently overwrite the first purpose.
        if (list->Purposes.Contains(purpose.Id))
            throw engine::ArgumentError("The TCF configuration lists purpose " + std::to_string(purpose.Id) +
                                        " twice");
        list->Purposes.Add(std::make_shared<const Purpose>(purpose));
    }
    _parser = std::make_shared<const TcStringParser>(std::move(list));
}

void TcfClient::Initialize(std::string_view vendorListDocument) {
    // Callers still holding the former parser keep it and its list alive through their shared
    // pointer.
    _parser = std::make_shared<const TcStringParser>(
        std::make_shared<const VendorList>(VendorList::FromDocument(vendorListDocument)));
}

}  // namespace Orvanta::Legal::Tcf
