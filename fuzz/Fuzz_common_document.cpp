// Any bytes as a fetched common document: parse, then apply over the game manager's values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "monetisation/RemoteDocuments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc =
        services::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    Commonvalues values;
    values.RatingPopInLevels = {3, 7};
    values.AdInPages = {1, 0, 0, 4, 0, 6};
    Applyresult r = ApplyCommonDocument(doc.root("GameData"), values);
    // What the appliers promise whatever the input.
    if (r.whole != r.stoppedat.empty()) __builtin_trap();
    if (values.MgImgLinkList.size() > 10 ||
        values.MgLinkToList.size() > values.MgImgLinkList.size())
        __builtin_trap();
    for (int code : values.RotationAdsList)
        if (code < 0 || code > 4) __builtin_trap();
    return 0;
}
