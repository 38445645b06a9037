// Every forwarder with its routine, its parameter count and its failure value after an abort.
#include "RedirectRecording.h"
#include "RvMtRedirect.h"

namespace redirecttest {

const std::vector<Forwarder>& forwarders() {
  static const std::vector<Forwarder> table{
      {"ISO_TR2", "RV_ISO_TR2", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::ISO_TR2(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"ISO_TR4", "RV_ISO_TR4", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::ISO_TR4(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_TRS4S", "RV_J_TRS4S", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_TRS4S(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_SLJ", "RV_JJ_SLJ", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_SLJ(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_CRI", "RV_JJ_CRI", 6, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JJ_CRI(static_cast<double*>(p[0]), static_cast<int*>(p[1]),
                                                         static_cast<int*>(p[2]), static_cast<int*>(p[3]),
                                                         static_cast<int*>(p[4]), static_cast<int*>(p[5])));
       }},
      {"J_STRL", "RV_J_STRL", 15, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::J_STRL(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<int*>(p[5]), static_cast<int*>(p[6]), static_cast<char*>(p[7]),
             static_cast<double*>(p[8]), static_cast<int*>(p[9]), static_cast<int*>(p[10]), static_cast<int*>(p[11]),
             static_cast<int*>(p[12]), static_cast<int*>(p[13]), static_cast<int*>(p[14])));
       }},
      {"J_STRP", "RV_J_STRP", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_STRP(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_SECR", "RV_J_SECR", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_SECR(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_CR29", "RV_JJ_CR29", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_CR29(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_CR1S", "RV_JJ_CR1S", 18, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JJ_CR1S(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<int*>(p[5]), static_cast<int*>(p[6]), static_cast<int*>(p[7]),
             static_cast<int*>(p[8]), static_cast<int*>(p[9]), static_cast<int*>(p[10]), static_cast<int*>(p[11]),
             static_cast<int*>(p[12]), static_cast<int*>(p[13]), static_cast<int*>(p[14]), static_cast<double*>(p[15]),
             static_cast<int*>(p[16]), static_cast<int*>(p[17])));
       }},
      {"JJ_CR5R", "RV_JJ_CR5R", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_CR5R(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_CR5P", "RV_JJ_CR5P", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_CR5P(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_OKR3U", "RV_J_OKR3U", 9, false, -10,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_OKR3U(static_cast<double*>(p[0]), static_cast<double*>(p[1]), static_cast<double*>(p[2]),
                                   static_cast<double*>(p[3]), static_cast<double*>(p[4]), static_cast<double*>(p[5]),
                                   static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<double*>(p[8])));
       }},
      {"JZ_NTR", "RV_JZ_NTR", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JZ_NTR(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JM_LINP", "RV_JM_LINP", 15, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JM_LINP(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]),
                                   static_cast<int*>(p[3]), static_cast<int*>(p[4]), static_cast<int*>(p[5]),
                                   static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<double*>(p[8]),
                                   static_cast<double*>(p[9]), static_cast<int*>(p[10]), static_cast<double*>(p[11]),
                                   static_cast<int*>(p[12]), static_cast<int*>(p[13]), static_cast<double*>(p[14])));
       }},
      {"JM_LJNP", "RV_JM_LJNP", 13, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JM_LJNP(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<int*>(p[5]), static_cast<double*>(p[6]), static_cast<double*>(p[7]),
             static_cast<double*>(p[8]), static_cast<double*>(p[9]), static_cast<double*>(p[10]),
             static_cast<int*>(p[11]), static_cast<int*>(p[12])));
       }},
      {"JJ_CRLI", "RV_JJ_CRLI", 11, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JJ_CRLI(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<int*>(p[5]), static_cast<int*>(p[6]), static_cast<int*>(p[7]),
             static_cast<int*>(p[8]), static_cast<int*>(p[9]), static_cast<double*>(p[10])));
       }},
      {"J_DLOO", "RV_J_DLOO", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_DLOO(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_SLI", "RV_JJ_SLI", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_SLI(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_LIMMI", "RV_J_LIMMI", 7, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::J_LIMMI(
             static_cast<int*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<int*>(p[5]), static_cast<int*>(p[6])));
       }},
      {"J_LMPT", "RV_J_LMPT", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_LMPT(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_SECA", "RV_JJ_SECA", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_SECA(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"NN_XYW", "RV_NN_XYW", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::NN_XYW(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"NJ_LC", "RV_NJ_LC", 2, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::NJ_LC(static_cast<double*>(p[0]), static_cast<int*>(p[1])));
       }},
      {"NJ_OSJ", "RV_NJ_OSJ", 2, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::NJ_OSJ(static_cast<double*>(p[0]), static_cast<int*>(p[1])));
       }},
      {"NJ_MC", "RV_NJ_MC", 2, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::NJ_MC(static_cast<double*>(p[0]), static_cast<int*>(p[1])));
       }},
      {"NJ_MC1", "RV_NJ_MC1", 2, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::NJ_MC1(static_cast<double*>(p[0]), static_cast<int*>(p[1])));
       }},
      {"NJ_PRF2", "RV_NJ_PRF2", 2, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::NJ_PRF2(static_cast<double*>(p[0]), static_cast<int*>(p[1])));
       }},
      {"J_TS2", "RV_J_TS2", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_TS2(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_TS6", "RV_J_TS6", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_TS6(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"ZJ_TR", "RV_ZJ_TR", 9, true, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::ZJ_TR(static_cast<int*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2]),
                                 static_cast<int*>(p[3]), static_cast<int*>(p[4]), static_cast<int*>(p[5]),
                                 static_cast<int*>(p[6]), static_cast<double*>(p[7]), static_cast<double*>(p[8])));
       }},
      {"ZH_TR", "RV_ZH_TR", 9, true, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::ZH_TR(static_cast<int*>(p[0]), static_cast<double*>(p[1]), static_cast<int*>(p[2]),
                                 static_cast<int*>(p[3]), static_cast<int*>(p[4]), static_cast<int*>(p[5]),
                                 static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<int*>(p[8])));
       }},
      {"IV_STR", "RV_IV_STR", 22, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::IV_STR(
             static_cast<int*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<double*>(p[4]), static_cast<int*>(p[5]), static_cast<int*>(p[6]), static_cast<int*>(p[7]),
             static_cast<int*>(p[8]), static_cast<int*>(p[9]), static_cast<int*>(p[10]), static_cast<int*>(p[11]),
             static_cast<int*>(p[12]), static_cast<int*>(p[13]), static_cast<double*>(p[14]), static_cast<char*>(p[15]),
             static_cast<double*>(p[16]), static_cast<int*>(p[17]), static_cast<int*>(p[18]), static_cast<int*>(p[19]),
             static_cast<int*>(p[20]), static_cast<int*>(p[21])));
       }},
      {"MM_KKKA", "RV_MM_KKKA", 9, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::MM_KKKA(static_cast<int*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2]),
                                   static_cast<int*>(p[3]), static_cast<int*>(p[4]), static_cast<int*>(p[5]),
                                   static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<double*>(p[8])));
       }},
      {"IX_TRD2", "RV_IX_TRD2", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::IX_TRD2(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_GRTR", "RV_J_GRTR", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_GRTR(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_TRGR", "RV_J_TRGR", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_TRGR(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_G1OUT", "RV_J_G1OUT", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_G1OUT(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JZ_TRI", "RV_JZ_TRI", 24, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JZ_TRI(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<int*>(p[5]), static_cast<int*>(p[6]), static_cast<char*>(p[7]),
             static_cast<double*>(p[8]), static_cast<int*>(p[9]), static_cast<int*>(p[10]), static_cast<int*>(p[11]),
             static_cast<int*>(p[12]), static_cast<int*>(p[13]), static_cast<int*>(p[14]), static_cast<int*>(p[15]),
             static_cast<double*>(p[16]), static_cast<double*>(p[17]), static_cast<double*>(p[18]),
             static_cast<int*>(p[19]), static_cast<int*>(p[20]), static_cast<int*>(p[21]), static_cast<int*>(p[22]),
             static_cast<int*>(p[23])));
       }},
      {"J_TRP", "RV_J_TRP", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_TRP(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_TRP2", "RV_J_TRP2", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_TRP2(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JZ_TRIG", "RV_JZ_TRIG", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JZ_TRIG(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JV_PRFM", "RV_JV_PRFM", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JV_PRFM(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JV_SS", "RV_JV_SS", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JV_SS(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_CRT3", "RV_JJ_CRT3", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_CRT3(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_FLP2", "RV_JJ_FLP2", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_FLP2(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JN_MTR2", "RV_JN_MTR2", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JN_MTR2(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"IN_MTR2", "RV_IN_MTR2", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::IN_MTR2(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"IN_MTR1", "RV_IN_MTR1", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::IN_MTR1(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JN_MTR3", "RV_JN_MTR3", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JN_MTR3(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"IN_MTR3", "RV_IN_MTR3", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::IN_MTR3(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JN_MTR5", "RV_JN_MTR5", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JN_MTR5(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JN_MTR7", "RV_JN_MTR7", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JN_MTR7(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_CRTR4", "RV_J_CRTR4", 21, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::J_CRTR4(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<int*>(p[5]), static_cast<int*>(p[6]), static_cast<int*>(p[7]),
             static_cast<int*>(p[8]), static_cast<double*>(p[9]), static_cast<int*>(p[10]), static_cast<int*>(p[11]),
             static_cast<int*>(p[12]), static_cast<int*>(p[13]), static_cast<int*>(p[14]), static_cast<int*>(p[15]),
             static_cast<int*>(p[16]), static_cast<int*>(p[17]), static_cast<int*>(p[18]), static_cast<int*>(p[19]),
             static_cast<double*>(p[20])));
       }},
      {"JV_PRZM", "RV_JV_PRZM", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JV_PRZM(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"IX_D3TR", "RV_IX_D3TR", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::IX_D3TR(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_RTR1", "RV_J_RTR1", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_RTR1(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_RTR6", "RV_J_RTR6", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_RTR6(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_RTR7", "RV_J_RTR7", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_RTR7(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"IX_D2LI", "RV_IX_D2LI", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::IX_D2LI(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JI_NDX", "RV_JI_NDX", 11, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JI_NDX(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<int*>(p[5]), static_cast<char*>(p[6]), static_cast<int*>(p[7]),
             static_cast<int*>(p[8]), static_cast<int*>(p[9]), static_cast<double*>(p[10])));
       }},
      {"ISO_2SD", "RV_ISO_2SD", 12, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::ISO_2SD(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<double*>(p[5]), static_cast<double*>(p[6]), static_cast<int*>(p[7]),
             static_cast<int*>(p[8]), static_cast<int*>(p[9]), static_cast<double*>(p[10]), static_cast<int*>(p[11])));
       }},
      {"ISO_2SU", "RV_ISO_2SU", 12, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::ISO_2SU(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<double*>(p[5]), static_cast<double*>(p[6]), static_cast<int*>(p[7]),
             static_cast<int*>(p[8]), static_cast<int*>(p[9]), static_cast<double*>(p[10]), static_cast<int*>(p[11])));
       }},
      {"J_ADTR", "RV_J_ADTR", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_ADTR(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_ADTR2", "RV_J_ADTR2", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_ADTR2(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_MOVTR", "RV_J_MOVTR", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_MOVTR(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_DEPTR", "RV_J_DEPTR", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_DEPTR(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_ADDTR", "RV_J_ADDTR", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_ADDTR(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"J_DETR1", "RV_J_DETR1", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_DETR1(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"ISO_TRZ", "RV_ISO_TRZ", 13, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::ISO_TRZ(static_cast<double*>(p[0]), static_cast<double*>(p[1]), static_cast<double*>(p[2]),
                                   static_cast<double*>(p[3]), static_cast<double*>(p[4]), static_cast<double*>(p[5]),
                                   static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<double*>(p[8]),
                                   static_cast<double*>(p[9]), static_cast<int*>(p[10]), static_cast<double*>(p[11]),
                                   static_cast<int*>(p[12])));
       }},
      {"JI_FLPG", "RV_JI_FLPG", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JI_FLPG(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_GEN0", "RV_JJ_GEN0", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_GEN0(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"ISO_X3", "RV_ISO_X3", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::ISO_X3(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_BR10", "RV_JJ_BR10", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_BR10(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_BR30", "RV_JJ_BR30", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_BR30(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_BR01", "RV_JJ_BR01", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_BR01(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JJ_BR03", "RV_JJ_BR03", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::JJ_BR03(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"IX_D2TR", "RV_IX_D2TR", 3, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::IX_D2TR(static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"II_DENT", "RV_II_DENT", 8, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::II_DENT(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<double*>(p[5]), static_cast<char*>(p[6]), static_cast<int*>(p[7])));
       }},
      {"J_CLNT", "RV_J_CLNT", 5, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::J_CLNT(static_cast<double*>(p[0]), static_cast<int*>(p[1]),
                                                         static_cast<int*>(p[2]), static_cast<int*>(p[3]),
                                                         static_cast<char*>(p[4])));
       }},
      {"FM_GRD", "RV_FM_GRD", 3, true, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::FM_GRD(static_cast<int*>(p[0]), static_cast<int*>(p[1]), static_cast<double*>(p[2])));
       }},
      {"JM_GRMS", "RV_JM_GRMS", 4, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JM_GRMS(static_cast<double*>(p[0]), static_cast<int*>(p[1]),
                                                          static_cast<int*>(p[2]), static_cast<double*>(p[3])));
       }},
      {"FM_GRRD", "RV_FM_GRRD", 1, true, 0,
       [](void* const* p) { return static_cast<double>(RvMtRedirect::FM_GRRD(static_cast<double*>(p[0]))); }},
      {"FM_RDGR", "RV_FM_RDGR", 1, true, 0,
       [](void* const* p) { return static_cast<double>(RvMtRedirect::FM_RDGR(static_cast<double*>(p[0]))); }},
      {"JZ_CLO3", "RV_JZ_CLO3", 18, false, -1,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JZ_CLO3(
             static_cast<double*>(p[0]), static_cast<double*>(p[1]), static_cast<double*>(p[2]),
             static_cast<double*>(p[3]), static_cast<double*>(p[4]), static_cast<double*>(p[5]),
             static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<int*>(p[8]), static_cast<int*>(p[9]),
             static_cast<double*>(p[10]), static_cast<double*>(p[11]), static_cast<double*>(p[12]),
             static_cast<double*>(p[13]), static_cast<double*>(p[14]), static_cast<double*>(p[15]),
             static_cast<double*>(p[16]), static_cast<double*>(p[17])));
       }},
      {"JZ_CLO3S", "RV_JZ_CL3S", 22, false, -1,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JZ_CLO3S(
             static_cast<double*>(p[0]), static_cast<double*>(p[1]), static_cast<double*>(p[2]),
             static_cast<double*>(p[3]), static_cast<double*>(p[4]), static_cast<double*>(p[5]),
             static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<double*>(p[8]),
             static_cast<int*>(p[9]), static_cast<double*>(p[10]), static_cast<double*>(p[11]),
             static_cast<int*>(p[12]), static_cast<int*>(p[13]), static_cast<double*>(p[14]),
             static_cast<double*>(p[15]), static_cast<double*>(p[16]), static_cast<double*>(p[17]),
             static_cast<double*>(p[18]), static_cast<double*>(p[19]), static_cast<double*>(p[20]),
             static_cast<double*>(p[21])));
       }},
      {"JZ_CLO3D", "RV_JZ_CLO3D", 22, false, -1,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JZ_CLO3D(
             static_cast<double*>(p[0]), static_cast<double*>(p[1]), static_cast<double*>(p[2]),
             static_cast<double*>(p[3]), static_cast<double*>(p[4]), static_cast<double*>(p[5]),
             static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<double*>(p[8]),
             static_cast<int*>(p[9]), static_cast<double*>(p[10]), static_cast<double*>(p[11]),
             static_cast<int*>(p[12]), static_cast<int*>(p[13]), static_cast<double*>(p[14]),
             static_cast<double*>(p[15]), static_cast<double*>(p[16]), static_cast<double*>(p[17]),
             static_cast<double*>(p[18]), static_cast<double*>(p[19]), static_cast<double*>(p[20]),
             static_cast<double*>(p[21])));
       }},
      {"JZ_CLO4", "RV_JZ_CLO4", 24, false, -1,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JZ_CLO4(
             static_cast<double*>(p[0]), static_cast<double*>(p[1]), static_cast<double*>(p[2]),
             static_cast<double*>(p[3]), static_cast<double*>(p[4]), static_cast<double*>(p[5]),
             static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<double*>(p[8]),
             static_cast<double*>(p[9]), static_cast<double*>(p[10]), static_cast<double*>(p[11]),
             static_cast<double*>(p[12]), static_cast<double*>(p[13]), static_cast<int*>(p[14]),
             static_cast<int*>(p[15]), static_cast<double*>(p[16]), static_cast<double*>(p[17]),
             static_cast<double*>(p[18]), static_cast<double*>(p[19]), static_cast<double*>(p[20]),
             static_cast<double*>(p[21]), static_cast<double*>(p[22]), static_cast<double*>(p[23])));
       }},
      {"J_CLPA1", "RV_J_CLPA1", 16, false, -1,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_CLPA1(static_cast<double*>(p[0]), static_cast<double*>(p[1]), static_cast<double*>(p[2]),
                                   static_cast<double*>(p[3]), static_cast<double*>(p[4]), static_cast<double*>(p[5]),
                                   static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<double*>(p[8]),
                                   static_cast<double*>(p[9]), static_cast<double*>(p[10]), static_cast<double*>(p[11]),
                                   static_cast<double*>(p[12]), static_cast<double*>(p[13]),
                                   static_cast<double*>(p[14]), static_cast<double*>(p[15])));
       }},
      {"MM_KA4", "RV_MM_KA4", 6, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::MM_KA4(static_cast<double*>(p[0]), static_cast<double*>(p[1]),
                                                         static_cast<double*>(p[2]), static_cast<double*>(p[3]),
                                                         static_cast<double*>(p[4]), static_cast<double*>(p[5])));
       }},
      {"J_AFFTR", "RV_J_AFFTR", 16, false, 0,
       [](void* const* p) {
         return static_cast<double>(
             RvMtRedirect::J_AFFTR(static_cast<double*>(p[0]), static_cast<double*>(p[1]), static_cast<double*>(p[2]),
                                   static_cast<double*>(p[3]), static_cast<double*>(p[4]), static_cast<double*>(p[5]),
                                   static_cast<double*>(p[6]), static_cast<double*>(p[7]), static_cast<double*>(p[8]),
                                   static_cast<double*>(p[9]), static_cast<double*>(p[10]), static_cast<double*>(p[11]),
                                   static_cast<double*>(p[12]), static_cast<double*>(p[13]),
                                   static_cast<double*>(p[14]), static_cast<double*>(p[15])));
       }},
      {"JV_PRFC", "RV_JV_PRFC", 23, false, 0,
       [](void* const* p) {
         return static_cast<double>(RvMtRedirect::JV_PRFC(
             static_cast<double*>(p[0]), static_cast<int*>(p[1]), static_cast<int*>(p[2]), static_cast<int*>(p[3]),
             static_cast<int*>(p[4]), static_cast<int*>(p[5]), static_cast<int*>(p[6]), static_cast<int*>(p[7]),
             static_cast<int*>(p[8]), static_cast<int*>(p[9]), static_cast<int*>(p[10]), static_cast<int*>(p[11]),
             static_cast<double*>(p[12]), static_cast<int*>(p[13]), static_cast<int*>(p[14]),
             static_cast<double*>(p[15]), static_cast<int*>(p[16]), static_cast<double*>(p[17]),
             static_cast<char*>(p[18]), static_cast<int*>(p[19]), static_cast<int*>(p[20]), static_cast<double*>(p[21]),
             static_cast<double*>(p[22])));
       }},
  };
  return table;
}

}  // namespace redirecttest
