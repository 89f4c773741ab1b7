#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// The identities that every record of the dress catalogue has.
class DressRecord : public DataAsset {
public:
    /// Its number across the whole catalogue.
    int FullID() const { return fullID; }
    int ID() const { return fullID; }
    /// Its number within its profile.
    int LocalID() const { return localID; }
    const std::string& UniqueID() const { return uniqueID; }
    const std::string& DataName() const { return dataName; }
    std::string FullDataName() const;

private:
    int fullID = 0;
    int localID = 0;
    std::string uniqueID;
    std::string dataName;

    DESCRIBED(DressRecord);
};

/// The first record whose property has the value; empty when there is none.
template <class Record, class Property, class Value>
Ref<Record> FindDressRecord(const std::vector<Ref<Record>>& records, Property property, const Value& value) {
    for (const Ref<Record>& record : records) {
        if (record && std::invoke(property, *record) == value) {
            return record;
        }
    }
    return {};
}

} // namespace trovelle
