// Any bytes as a fetched menu-ad document: parse, then apply the game's element or "common".
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "monetisation/RemoteDocuments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc =
        services::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    Menuadvalues values;
    Applyresult r = ApplyMenuAdDocument(doc.root("games"), "com.primalscope.hunter", values);
    if (r.whole != r.element) __builtin_trap();
    return 0;
}
