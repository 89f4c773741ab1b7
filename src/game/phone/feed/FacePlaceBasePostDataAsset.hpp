#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// A post that the social feed can show. It joins the daily draw by being an asset under "FacePlacePosts/".
class FacePlaceBasePostDataAsset : public DataAsset {
public:
    const std::string& ID() const { return id; }
    /// The key of its text.
    virtual std::string ContentKey() const = 0;
    /// Draws the id of a neighbour.
    virtual std::string GetAuthor() const = 0;
    /// Pays its reward.
    virtual void ComplatePost() = 0;

private:
    std::string id;

    DESCRIBED(FacePlaceBasePostDataAsset);
};

} // namespace trovelle
