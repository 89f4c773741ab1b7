/*
 * Joins a map by text and a list reached by position into one value, which its codec reads and
 * writes as a JSON object with a key for each half.
 */
#pragma once

#include "engine/base/ValueCodecs.hpp"

namespace trovelle {

/// A map by text, with a list of extra data beside it. Nothing keeps the two the same length.
template <class Value, class Extra>
struct SerializableDictionaryWithExtra {
    engine::OrderedMap<std::string, Value> entries;
    std::vector<Extra> extraData;

    // The index is signed, so a negative one is caught here instead of turning into a huge
    // position. The reference lasts only until the list changes.
    const Extra& GetExtraData(int index) const {
        if (index < 0 || index >= std::ssize(extraData)) {
            throw std::out_of_range("Index out of range");
        }
        return extraData[index];
    }
};

} // namespace trovelle

template <class Value, class Extra>
struct engine::Codec<trovelle::SerializableDictionaryWithExtra<Value, Extra>> {
    using Dictionary = trovelle::SerializableDictionaryWithExtra<Value, Extra>;
    using Entries = Codec<OrderedMap<std::string, Value>>;
    using Extras = Codec<std::vector<Extra>>;

    // Each half is left to the codec of its own type. The two keys must stay the same as in Write,
    // or written data would not be read back.
    static void Read(Dictionary& dictionary, const Json& json, ReadContext& context) {
        Entries::Read(dictionary.entries, json["entries"], context);
        Extras::Read(dictionary.extraData, json["extraData"], context);
    }
    static Json Write(const Dictionary& dictionary) {
        return Json::Object({{"entries", Entries::Write(dictionary.entries)},
                             {"extraData", Extras::Write(dictionary.extraData)}});
    }
};
