/*
 * Turns the JSON text of a vendor list into a VendorList. FromDocument parses the text, reads the
 * version numbers and the date, then walks the sections through ForEachEntry. Purposes and
 * features are read as whole records, while stacks and vendors name them by id, and Resolve looks
 * those ids up in the collections already filled. Single fields that are missing or of another
 * type fall back to a default, so an incomplete document still gives a list.
 */
#include "platform/consent/tcf/VendorList.h"

#include "engine/json/Json.h"
#include "engine/json/JsonError.h"

namespace Orvanta::Legal::Tcf {
namespace {

using engine::json::Document;

// A string such as "3" or a fractional number such as 2.0 counts as missing and gives 0, because
// the parser does not class either as an integer.
std::int32_t NumberOr0(const Document& document, const char* key) {
    auto found = document.find(key);
    return found != document.end() && found->is_number_integer() ? found->get<std::int32_t>() : 0;
}

// "2024-01-04T16:05:28Z", with or without fractions of a second; none when it is written otherwise.
std::optional<engine::DateTime> DateOf(const Document& document, const char* key) {
    auto found = document.find(key);
    if (found == document.end() || !found->is_string())
        return std::nullopt;
    std::string text = found->get<std::string>();
    // Fractions are cut because the format below has no place for them: "2024-01-04T16:05:28.5Z"
    // has its dot at index 19, so the first 19 characters are kept and "Z" is put back.
    if (auto dot = text.find('.'); dot != std::string::npos)
        text = text.substr(0, dot) + "Z";
    auto date = engine::DateTime::ParseExact(text, "yyyy-MM-dd'T'HH:mm:ss'Z'");
    if (!date)
        return std::nullopt;
    // The format matches "Z" as a quoted literal, which carries no time zone, so the UTC kind is
    // set separately.
    return engine::DateTime::SpecifyKind(*date, engine::DateTimeKind::Utc);
}

// The record is filled while still mutable and leaves as a pointer to const, so holders of the
// result cannot change it.
template <class T>
std::shared_ptr<const T> RecordOf(const Document& entry) {
    auto item = std::make_shared<T>();
    engine::json::ReadRecord(entry, *item);
    return item;
}

// Each member of the section read as one entry.
template <class Read>
void ForEachEntry(const Document& document, const char* section, Read read) {
    // The member names are not used: in {"1": {"id": 1}} the id comes from the entry's own "id"
    // field. A missing section, or one that is not an object, adds nothing.
    auto found = document.find(section);
    if (found == document.end() || !found->is_object())
        return;
    for (const auto& entry : found->items())
        if (entry.value().is_object())
            read(entry.value());
}

// The ids of the entry's array under key that the lookup knows, each with its item.
template <class Collection>
void Resolve(const Document& entry, const char* key, const Collection& lookup, Collection& into) {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_array())
        return;
    for (const auto& id : *found) {
        typename Collection::Item item;
        // With purposes 1 and 2 in the lookup, the array [1, 99, "2"] adds only 1: 99 is unknown
        // and "2" is text.
        if (id.is_number_integer() && lookup.TryGet(id.get<std::int32_t>(), item))
            into.Add(id.get<std::int32_t>(), item);
    }
}

std::string TextOf(const Document& entry, const char* key) {
    auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

VendorList VendorList::FromDocument(std::string_view text) {
    // Parsing happens outside the try block, so what Parse throws reaches the caller unchanged.
    Document document = engine::json::Parse(text, 64);
    if (!document.is_object())
        throw engine::json::JsonError("A vendor list is a JSON object");
    VendorList list;
    try {
        list.GvlSpecificationVersion = NumberOr0(document, "gvlSpecificationVersion");
        list.VendorListVersion = NumberOr0(document, "vendorListVersion");
        list.TcfPolicyVersion = NumberOr0(document, "tcfPolicyVersion");
        // An unreadable date becomes MinValue here, whereas a vendor's deletedDate stays empty.
        list.LastUpdated = DateOf(document, "lastUpdated").value_or(engine::DateTime::MinValue);
        // The four sections read as records must come before stacks and vendors. Resolve skips ids
        // it does not find, so a later purpose or feature section would silently leave those
        // references out. The order of the sections in the JSON text does not matter, since each
        // is found by name.
        ForEachEntry(document, "purposes",
                     [&](const Document& e) { list.Purposes.Add(RecordOf<Purpose>(e)); });
        ForEachEntry(document, "specialPurposes",
                     [&](const Document& e) { list.SpecialPurposes.Add(RecordOf<Purpose>(e)); });
        ForEachEntry(document, "features",
                     [&](const Document& e) { list.Features.Add(RecordOf<Feature>(e)); });
        ForEachEntry(document, "specialFeatures",
                     [&](const Document& e) { list.SpecialFeatures.Add(RecordOf<Feature>(e)); });
        ForEachEntry(document, "stacks", [&](const Document& e) {
            auto stack = std::make_shared<Stack>();
            stack->Id = NumberOr0(e, "id");
            stack->Name = TextOf(e, "name");
            stack->Description = TextOf(e, "description");
            Resolve(e, "purposes", list.Purposes, stack->Purposes);
            Resolve(e, "specialFeatures", list.SpecialFeatures, stack->SpecialFeatures);
            list.Stacks.Add(std::shared_ptr<const Stack>(std::move(stack)));
        });
        ForEachEntry(document, "vendors", [&](const Document& e) {
            auto vendor = std::make_shared<Vendor>();
            vendor->Id = NumberOr0(e, "id");
            vendor->Name = TextOf(e, "name");
            vendor->PolicyUrl = TextOf(e, "policyUrl");
            Resolve(e, "purposes", list.Purposes, vendor->Purposes);
            // The three purpose arrays are resolved separately against the same list, so one
            // purpose may appear under several of them.
            Resolve(e, "legIntPurposes", list.Purposes, vendor->LegitimateInterestPurposes);
            Resolve(e, "flexiblePurposes", list.Purposes, vendor->FlexiblePurposes);
            Resolve(e, "specialPurposes", list.SpecialPurposes, vendor->SpecialPurposes);
            Resolve(e, "features", list.Features, vendor->Features);
            Resolve(e, "specialFeatures", list.SpecialFeatures, vendor->SpecialFeatures);
            vendor->DeletedDate = DateOf(e, "deletedDate");
            if (auto overflow = e.find("overflow"); overflow != e.end() && overflow->is_object())
                vendor->Overflow.HttpGetLimit = NumberOr0(*overflow, "httpGetLimit");
            list.Vendors.Add(std::shared_ptr<const Vendor>(std::move(vendor)));
        });
    } catch (const nlohmann::json::exception& error) {
        // Errors of the JSON library are turned into the one type callers are told to expect. The
        // list is local, so a half-filled one is never returned.
        throw engine::json::JsonError(std::string("The vendor list does not read: ") + error.what());
    }
    return list;
}

}  // namespace Orvanta::Legal::Tcf
