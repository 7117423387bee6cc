/*
 * Holds two fixed lists of car names, one giving an order of cars for the level-end offer and one
 * naming cars without a cabin view. The names are identifiers, so odd spellings such as
 * "Mersedes_biome" must stay as they are, or they stop matching the same car elsewhere. The lists
 * overlap, but neither contains the other, and a car added to one does not belong in the other by
 * that alone.
 */
#include "game/core/constants/cars.h"
#include "game/core/constants/upsell.h"

namespace VNLGameConstants {

// clang-format off
const TextList GameOverCarUpsellOrder{
    "HM_SPT_041", "Bmw_M6_GT3", "VNL_TRK_001", "ts_spt_015", "Mclaren_MP4", "TS_CON_011", "TS_SUV_003", "TS_CON_017",
    "TS_CON_008", "TS_TRK_002", "TS_CUP_002", "TS_SUV_008", "TS_CON_012", "TS_SPT_008", "TS_CON_015", "TS_TXI_001",
    "TS_TRK_003", "cg_911_001", "TS_MUS_005", "cg_spt_001", "AQS_DGR_002", "TS_CON_010", "HM_SPT_006", "TS_CON_006",
    "Lambo_Hurracan", "TS_TRK_005", "TS_CON_009", "TS_911_0024", "VNL_SPT_001", "TS_SUV_004", "TS_911_001",
    "AQS_DGR_004", "TS_CON_016", "HM_SPT_001", "TS_CON_014", "TS_SPT_011", "TS_SUV_002", "TS_SPT_004", "TS_CON_004",
    "TS_CON_018", "TS_SUV_007", "HM_SPT_038", "HM_TRK_001", "Aston_Martin_DB11", "TS_CON_007", "VNL_CON_002",
    "HM_TRK_002", "ua_mus_001", "Mersedes_biome", "ua_spt_002", "ua_spt_001", "ua_trk_001", "GW_CZY_004",
    "HM_SUV_012", "TS_SPT_002", "VNL_SPT_003", "HM_SPT_036", "TS_SPT_007", "TS_SPT_010", "TS_VIN_001", "TS_SED_005",
    "HM_MUS_001", "TS_CON_013", "TS_MUS_003", "ua_suv_001", "TS_SPT_006", "HM_SUV_013", "Mercedes_Sls_Amg",
    "HM_SPT_034", "AQS_DGR_001", "TS_SPT_005", "TS_SPT_001", "TS_TRK_010", "BMW_i8", "TS_CUP_003", "HM_MUS_005",
    "GMC_Yukov_PoliceCar", "VNL_SPT_002", "TS_SED_002", "TS_CON_002", "HM_911_001", "TS_SUV_009", "TS_MUS_010",
    "HM_SPT_032", "GW_CZY_005", "TS_MUS_012", "HM_VIN_002", "Hummer_H3_PoliceCar", "Lamborghini_PoliceCar",
    "HM_MUS_008", "Jaguar_XJ_220", "GW_CZY_002", "Fire_Truck", "GMC_Yukov", "Beetle", "TS_TRK_004", "Gaz_Tiger",
    "Kahn_WB_12_Vengeance", "TS_VIN_002", "ts_spt_014", "HM_SPT_035", "TS_CON_019", "Ferrari_Enzo", "Zotye_E200",
    "TS_SED_004", "HM_VIN_001", "AQS_DGR_003", "cg_suv_001", "Renault_Alpine_Vision_Gran_Turismo", "HM_PTK_001",
    "GR_SPT_001", "TS_911_0023", "TS_CUP_001", "Zonvord_Wraith", "VNL_CON_001", "Shark", "Dodge_Charger",
    "HM_SPT_037", "Nissan_Murano", "VNL_CON_003", "Raptor", "HM_SED_001"};

// The case differs from the list above: "BMW_i8" there is "BMW_I8" here, so a name must be
// upper-cased before an exact search. The vector is filled during static initialisation, so
// initialisers in other source files must not rely on its contents. It is not const, and a change
// made at run time is seen by all its users.
std::vector<std::string> NoInteriorViewCars{
    "MERSEDES_BIOME", "ASTON_MARTIN_DP_100", "TS_CUP_003", "TS_CON_018", "TS_CON_019", "TS_CON_004", "TS_CON_008",
    "VNL_CON_003", "TS_CON_009", "TS_CON_012", "TS_CON_015", "TS_CON_002", "TS_CON_007", "TS_CON_016", "VNL_CON_001",
    "TS_CON_017", "TS_CON_011", "TS_CON_010", "TS_CON_014", "TS_CON_006", "VNL_CON_002", "TS_CON_013",
    "RENAULT_ALPINE_VISION_GRAN_TURISMO", "BMW_I8", "GW_CZY_005", "GW_CZY_002", "SHARK", "GW_CZY_004", "HM_SED_001",
    "TS_SPT_002", "VNL_SPT_003", "VNL_TRK_001"};
// clang-format on

}  // namespace VNLGameConstants
