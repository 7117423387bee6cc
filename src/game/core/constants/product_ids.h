/*
 * Gathers the fixed texts by which products and achievements are known outside the game. There is
 * no logic here, and the texts are compared as a whole, so a changed character names a different
 * product or none. Most product ids begin with the longer of the two prefixes, a few with only the
 * shorter one, and two have no prefix at all.
 */
#pragma once

/// Identifiers known to the platform's store and game services.
namespace VNLGameConstants {

// This is also the beginning of `IAP_Prefix`, so a test for it matches ids of both kinds; to tell
// them apart, test for the longer one first.
inline constexpr char IAPPrefix[] = "com.vornel.";
inline constexpr char IAP_Prefix[] = "com.vornel.qmrt.";

inline constexpr char IAP_PACK_1[] = "com.vornel.qmrt.pack1";
inline constexpr char IAP_PACK_2[] = "com.vornel.qmrt.pack2";
inline constexpr char IAP_PACK_3[] = "com.vornel.qmrt.pack3";
// The number has two digits here, unlike in the neighbouring ids, so a pack's id cannot be built
// from its number.
inline constexpr char IAP_PACK_4[] = "com.vornel.qmrt.pack04";
inline constexpr char IAP_PACK_5[] = "com.vornel.qmrt.pack5";
inline constexpr char IAP_No_Ads[] = "com.vornel.qmrt.noads";
inline constexpr char IAP_ColorSpectrum[] = "com.vornel.qmrt.spectrum";
inline constexpr char IAP_Special_Offer_1[] = "com.vornel.qmrt.specialoffer1";
inline constexpr char IAP_Special_Offer_2[] = "com.vornel.qmrt.specialoffer2";
inline constexpr char IAP_Special_Offer_3[] = "com.vornel.qmrt.specialoffer3";
inline constexpr char IAP_Special_Offer_4[] = "com.vornel.qmrt.specialoffer4";
inline constexpr char IAP_Special_Offer_5[] = "com.vornel.qmrt.specialoffer5";
inline constexpr char IAP_Special_Offer_6[] = "com.vornel.qmrt.specialoffer6";
inline constexpr char IAP_Special_Offer_7[] = "com.vornel.qmrt.specialoffer7";
inline constexpr char IAP_Special_Offer_8[] = "com.vornel.qmrt.specialoffe8";
inline constexpr char IAP_VIP_Pack[] = "com.vornel.qmrt.vippack";
inline constexpr char IAP_All_In_One[] = "com.vornel.qmrt.allinone";
inline constexpr char IAP_Combo_MegaPack[] = "com.vornel.qmrt.megapack";
inline constexpr char IAP_SPORTS_Pack[] = "com.vornel.qmrt.sports";
inline constexpr char IAP_CONCEPT_Pack[] = "com.vornel.qmrt.concept";
inline constexpr char IAP_SUV_Pack[] = "com.vornel.qmrt.suv";
inline constexpr char IAP_VINTAGE_Pack[] = "com.vornel.qmrt.vintage";
inline constexpr char IAP_TRUCKS_Pack[] = "com.vornel.qmrt.trucks";
inline constexpr char IAP_MUSCLE_Pack[] = "com.vornel.qmrt.muscle";
inline constexpr char IAP_SEDAN_Pack[] = "com.vornel.qmrt.sedan";
inline constexpr char IAP_911_Pack[] = "com.vornel.qmrt.911";
inline constexpr char IAP_HATCH_Pack[] = "com.vornel.qmrt.hatch";
inline constexpr char IAP_CRAZY_Pack[] = "com.vornel.qmrt.crazy";
inline constexpr char IAP_BUS_Pack[] = "com.vornel.qmrt.bus";
inline constexpr char IAP_DESIGNER_Pack[] = "com.vornel.qmrt.designer";
inline constexpr char IAP_STARTER_Pack[] = "com.vornel.qmrt.starterpack";
// Close in name to `IAP_Special_Offer_1`, yet a different product: these three ids end in
// "_spoffer" instead of the offer's number.
inline constexpr char IAP_SpecialOffer1_Pack[] = "com.vornel.qmrt.bemw_ieight_spoffer";
inline constexpr char IAP_SpecialOffer2_Pack[] = "com.vornel.qmrt.hm_suv_011_spoffer";
inline constexpr char IAP_SpecialOffer3_Pack[] = "com.vornel.qmrt.lambo_policecar_spoffer";
// Not a full pack id but the shared beginning of the three below: with "2" added it equals
// `IAP_Blueprint_Pack2`.
inline constexpr char IAP_ID_Blueprint_PackPrefix[] = "com.vornel.qmrt.blueprint";
inline constexpr char IAP_Blueprint_Pack1[] = "com.vornel.qmrt.blueprint1";
inline constexpr char IAP_Blueprint_Pack2[] = "com.vornel.qmrt.blueprint2";
inline constexpr char IAP_Blueprint_Pack3[] = "com.vornel.qmrt.blueprint3";
// The same scheme for keys; note the plural, "keys" and then the number.
inline constexpr char IAP_ID_Key_PackPrefix[] = "com.vornel.qmrt.keys";
inline constexpr char IAP_Keys_Pack1[] = "com.vornel.qmrt.keys1";
inline constexpr char IAP_Keys_Pack2[] = "com.vornel.qmrt.keys2";
inline constexpr char IAP_Keys_Pack3[] = "com.vornel.qmrt.keys3";
// This id and the next two follow the shorter prefix directly, so a test for `IAP_Prefix` does not
// match them.
inline constexpr char IAP_Pack_Of_4_Cars[] = "com.vornel.packof4cars";
inline constexpr char IAP_SUV_Pack_old[] = "com.vornel.suvpack";
inline constexpr char IAP_PoliceCar_Pack[] = "com.vornel.policecarpack";
// The text repeats the constant's name and has no prefix, so tests for the app or blueprint prefix
// do not match it.
inline constexpr char IAP_Blueprint_PackSingle[] = "IAP_Blueprint_PackSingle";
inline constexpr char IAP_Keys_PackSingle[] = "IAP_Keys_PackSingle";

// The texts differ only in their number, so the constant's name is the one hint to which
// achievement is meant; swapping two numbers would report the wrong one.
inline constexpr char ACH_Safety_First[] = "PardovixAchieve_01";
inline constexpr char ACH_Quick_Learner[] = "PardovixAchieve_02";
inline constexpr char ACH_Pro_Driver[] = "PardovixAchieve_03";
inline constexpr char ACH_Collector[] = "PardovixAchieve_04";
inline constexpr char ACH_Mark_Of_Excellence[] = "PardovixAchieve_05";
inline constexpr char ACH_City_Driver[] = "PardovixAchieve_06";
inline constexpr char ACH_Owned_It[] = "PardovixAchieve_07";
inline constexpr char ACH_Color_It[] = "PardovixAchieve_08";
inline constexpr char ACH_License_Holder[] = "PardovixAchieve_09";

}  // namespace VNLGameConstants
