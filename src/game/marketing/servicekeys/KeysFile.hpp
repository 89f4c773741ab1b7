#pragma once

#include <string>

namespace trovelle {

/// One entry of VarCheckerData, by a name that the compiler checks. Validation checks that the entry exists.
class ServiceKey {
public:
    ServiceKey(const char* collection, const char* key);
    std::string Value() const;

private:
    const char* collection;
    const char* key;
};

namespace KeysFile {
inline const ServiceKey RateURL_Android("", "RateURL_Android");
inline const ServiceKey RateURL_IOS("", "RateURL_IOS");
} // namespace KeysFile

namespace RaveRuvuvuraz::KeysFile {
inline const ServiceKey ProjectName("RaveRuvuvuraz", "ProjectName");
inline const ServiceKey DefaultShareText("RaveRuvuvuraz", "DefaultShareText");
inline const ServiceKey ShareURL("RaveRuvuvuraz", "ShareURL");
inline const ServiceKey Ironsource_IOSNormal("RaveRuvuvuraz", "Ironsource_IOSNormal");
} // namespace RaveRuvuvuraz::KeysFile

namespace AdjustKeys::KeysFile {
inline const ServiceKey Offerwall_AD_Android("AdjustKeys", "Offerwall_AD_Android");
inline const ServiceKey SessionSecond_Android("AdjustKeys", "SessionSecond_Android");
inline const ServiceKey SessionFourth_Android("AdjustKeys", "SessionFourth_Android");
inline const ServiceKey SessionEighth_Android("AdjustKeys", "SessionEighth_Android");
} // namespace AdjustKeys::KeysFile

} // namespace trovelle
