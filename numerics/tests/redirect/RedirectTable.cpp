// Every forwarder with its routine, its parameter count and its failure value after an abort.
#include "RedirectRecording.h"
#include "RvMtRedirect.h"

#include <cstddef>
#include <utility>

namespace redirecttest {

namespace {

template <class F>
struct Signature;

template <class R, class... Params>
struct Signature<R (*)(Params...)> {
  static constexpr std::size_t arity = sizeof...(Params);

  // Calls `member` with the pointers in order, each as the type of its parameter.
  template <auto member, std::size_t... I>
  static double call(void* const* p, std::index_sequence<I...>) {
    return static_cast<double>(member(static_cast<Params>(p[I])...));
  }
};

// A forwarder's call: the member with its parameters taken from the pointers.
template <auto member>
double pass(void* const* p) {
  using S = Signature<decltype(member)>;
  return S::template call<member>(p, std::make_index_sequence<S::arity>{});
}

}  // namespace

const std::vector<Forwarder>& forwarders() {
  static const std::vector<Forwarder> table{
      {"ISO_TR2", "RV_ISO_TR2", 3, false, 0, pass<&RvMtRedirect::ISO_TR2>},
      {"ISO_TR4", "RV_ISO_TR4", 3, false, 0, pass<&RvMtRedirect::ISO_TR4>},
      {"J_TRS4S", "RV_J_TRS4S", 3, false, 0, pass<&RvMtRedirect::J_TRS4S>},
      {"JJ_SLJ", "RV_JJ_SLJ", 3, false, 0, pass<&RvMtRedirect::JJ_SLJ>},
      {"JJ_CRI", "RV_JJ_CRI", 6, false, 0, pass<&RvMtRedirect::JJ_CRI>},
      {"J_STRL", "RV_J_STRL", 15, false, 0, pass<&RvMtRedirect::J_STRL>},
      {"J_STRP", "RV_J_STRP", 3, false, 0, pass<&RvMtRedirect::J_STRP>},
      {"J_SECR", "RV_J_SECR", 3, false, 0, pass<&RvMtRedirect::J_SECR>},
      {"JJ_CR29", "RV_JJ_CR29", 3, false, 0, pass<&RvMtRedirect::JJ_CR29>},
      {"JJ_CR1S", "RV_JJ_CR1S", 18, false, 0, pass<&RvMtRedirect::JJ_CR1S>},
      {"JJ_CR5R", "RV_JJ_CR5R", 3, false, 0, pass<&RvMtRedirect::JJ_CR5R>},
      {"JJ_CR5P", "RV_JJ_CR5P", 3, false, 0, pass<&RvMtRedirect::JJ_CR5P>},
      {"J_OKR3U", "RV_J_OKR3U", 9, false, -10, pass<&RvMtRedirect::J_OKR3U>},
      {"JZ_NTR", "RV_JZ_NTR", 3, false, 0, pass<&RvMtRedirect::JZ_NTR>},
      {"JM_LINP", "RV_JM_LINP", 15, false, 0, pass<&RvMtRedirect::JM_LINP>},
      {"JM_LJNP", "RV_JM_LJNP", 13, false, 0, pass<&RvMtRedirect::JM_LJNP>},
      {"JJ_CRLI", "RV_JJ_CRLI", 11, false, 0, pass<&RvMtRedirect::JJ_CRLI>},
      {"J_DLOO", "RV_J_DLOO", 3, false, 0, pass<&RvMtRedirect::J_DLOO>},
      {"JJ_SLI", "RV_JJ_SLI", 3, false, 0, pass<&RvMtRedirect::JJ_SLI>},
      {"J_LIMMI", "RV_J_LIMMI", 7, false, 0, pass<&RvMtRedirect::J_LIMMI>},
      {"J_LMPT", "RV_J_LMPT", 3, false, 0, pass<&RvMtRedirect::J_LMPT>},
      {"JJ_SECA", "RV_JJ_SECA", 3, false, 0, pass<&RvMtRedirect::JJ_SECA>},
      {"NN_XYW", "RV_NN_XYW", 3, false, 0, pass<&RvMtRedirect::NN_XYW>},
      {"NJ_LC", "RV_NJ_LC", 2, false, 0, pass<&RvMtRedirect::NJ_LC>},
      {"NJ_OSJ", "RV_NJ_OSJ", 2, false, 0, pass<&RvMtRedirect::NJ_OSJ>},
      {"NJ_MC", "RV_NJ_MC", 2, false, 0, pass<&RvMtRedirect::NJ_MC>},
      {"NJ_MC1", "RV_NJ_MC1", 2, false, 0, pass<&RvMtRedirect::NJ_MC1>},
      {"NJ_PRF2", "RV_NJ_PRF2", 2, false, 0, pass<&RvMtRedirect::NJ_PRF2>},
      {"J_TS2", "RV_J_TS2", 3, false, 0, pass<&RvMtRedirect::J_TS2>},
      {"J_TS6", "RV_J_TS6", 3, false, 0, pass<&RvMtRedirect::J_TS6>},
      {"ZJ_TR", "RV_ZJ_TR", 9, true, 0, pass<&RvMtRedirect::ZJ_TR>},
      {"ZH_TR", "RV_ZH_TR", 9, true, 0, pass<&RvMtRedirect::ZH_TR>},
      {"IV_STR", "RV_IV_STR", 22, false, 0, pass<&RvMtRedirect::IV_STR>},
      {"MM_KKKA", "RV_MM_KKKA", 9, false, 0, pass<&RvMtRedirect::MM_KKKA>},
      {"IX_TRD2", "RV_IX_TRD2", 3, false, 0, pass<&RvMtRedirect::IX_TRD2>},
      {"J_GRTR", "RV_J_GRTR", 3, false, 0, pass<&RvMtRedirect::J_GRTR>},
      {"J_TRGR", "RV_J_TRGR", 3, false, 0, pass<&RvMtRedirect::J_TRGR>},
      {"J_G1OUT", "RV_J_G1OUT", 3, false, 0, pass<&RvMtRedirect::J_G1OUT>},
      {"JZ_TRI", "RV_JZ_TRI", 24, false, 0, pass<&RvMtRedirect::JZ_TRI>},
      {"J_TRP", "RV_J_TRP", 3, false, 0, pass<&RvMtRedirect::J_TRP>},
      {"J_TRP2", "RV_J_TRP2", 3, false, 0, pass<&RvMtRedirect::J_TRP2>},
      {"JZ_TRIG", "RV_JZ_TRIG", 3, false, 0, pass<&RvMtRedirect::JZ_TRIG>},
      {"JV_PRFM", "RV_JV_PRFM", 3, false, 0, pass<&RvMtRedirect::JV_PRFM>},
      {"JV_SS", "RV_JV_SS", 3, false, 0, pass<&RvMtRedirect::JV_SS>},
      {"JJ_CRT3", "RV_JJ_CRT3", 3, false, 0, pass<&RvMtRedirect::JJ_CRT3>},
      {"JJ_FLP2", "RV_JJ_FLP2", 3, false, 0, pass<&RvMtRedirect::JJ_FLP2>},
      {"JN_MTR2", "RV_JN_MTR2", 3, false, 0, pass<&RvMtRedirect::JN_MTR2>},
      {"IN_MTR2", "RV_IN_MTR2", 3, false, 0, pass<&RvMtRedirect::IN_MTR2>},
      {"IN_MTR1", "RV_IN_MTR1", 3, false, 0, pass<&RvMtRedirect::IN_MTR1>},
      {"JN_MTR3", "RV_JN_MTR3", 3, false, 0, pass<&RvMtRedirect::JN_MTR3>},
      {"IN_MTR3", "RV_IN_MTR3", 3, false, 0, pass<&RvMtRedirect::IN_MTR3>},
      {"JN_MTR5", "RV_JN_MTR5", 3, false, 0, pass<&RvMtRedirect::JN_MTR5>},
      {"JN_MTR7", "RV_JN_MTR7", 3, false, 0, pass<&RvMtRedirect::JN_MTR7>},
      {"J_CRTR4", "RV_J_CRTR4", 21, false, 0, pass<&RvMtRedirect::J_CRTR4>},
      {"JV_PRZM", "RV_JV_PRZM", 3, false, 0, pass<&RvMtRedirect::JV_PRZM>},
      {"IX_D3TR", "RV_IX_D3TR", 3, false, 0, pass<&RvMtRedirect::IX_D3TR>},
      {"J_RTR1", "RV_J_RTR1", 3, false, 0, pass<&RvMtRedirect::J_RTR1>},
      {"J_RTR6", "RV_J_RTR6", 3, false, 0, pass<&RvMtRedirect::J_RTR6>},
      {"J_RTR7", "RV_J_RTR7", 3, false, 0, pass<&RvMtRedirect::J_RTR7>},
      {"IX_D2LI", "RV_IX_D2LI", 3, false, 0, pass<&RvMtRedirect::IX_D2LI>},
      {"JI_NDX", "RV_JI_NDX", 11, false, 0, pass<&RvMtRedirect::JI_NDX>},
      {"ISO_2SD", "RV_ISO_2SD", 12, false, 0, pass<&RvMtRedirect::ISO_2SD>},
      {"ISO_2SU", "RV_ISO_2SU", 12, false, 0, pass<&RvMtRedirect::ISO_2SU>},
      {"J_ADTR", "RV_J_ADTR", 3, false, 0, pass<&RvMtRedirect::J_ADTR>},
      {"J_ADTR2", "RV_J_ADTR2", 3, false, 0, pass<&RvMtRedirect::J_ADTR2>},
      {"J_MOVTR", "RV_J_MOVTR", 3, false, 0, pass<&RvMtRedirect::J_MOVTR>},
      {"J_DEPTR", "RV_J_DEPTR", 3, false, 0, pass<&RvMtRedirect::J_DEPTR>},
      {"J_ADDTR", "RV_J_ADDTR", 3, false, 0, pass<&RvMtRedirect::J_ADDTR>},
      {"J_DETR1", "RV_J_DETR1", 3, false, 0, pass<&RvMtRedirect::J_DETR1>},
      {"ISO_TRZ", "RV_ISO_TRZ", 13, false, 0, pass<&RvMtRedirect::ISO_TRZ>},
      {"JI_FLPG", "RV_JI_FLPG", 3, false, 0, pass<&RvMtRedirect::JI_FLPG>},
      {"JJ_GEN0", "RV_JJ_GEN0", 3, false, 0, pass<&RvMtRedirect::JJ_GEN0>},
      {"ISO_X3", "RV_ISO_X3", 3, false, 0, pass<&RvMtRedirect::ISO_X3>},
      {"JJ_BR10", "RV_JJ_BR10", 3, false, 0, pass<&RvMtRedirect::JJ_BR10>},
      {"JJ_BR30", "RV_JJ_BR30", 3, false, 0, pass<&RvMtRedirect::JJ_BR30>},
      {"JJ_BR01", "RV_JJ_BR01", 3, false, 0, pass<&RvMtRedirect::JJ_BR01>},
      {"JJ_BR03", "RV_JJ_BR03", 3, false, 0, pass<&RvMtRedirect::JJ_BR03>},
      {"IX_D2TR", "RV_IX_D2TR", 3, false, 0, pass<&RvMtRedirect::IX_D2TR>},
      {"II_DENT", "RV_II_DENT", 8, false, 0, pass<&RvMtRedirect::II_DENT>},
      {"J_CLNT", "RV_J_CLNT", 5, false, 0, pass<&RvMtRedirect::J_CLNT>},
      {"FM_GRD", "RV_FM_GRD", 3, true, 0, pass<&RvMtRedirect::FM_GRD>},
      {"JM_GRMS", "RV_JM_GRMS", 4, false, 0, pass<&RvMtRedirect::JM_GRMS>},
      {"FM_GRRD", "RV_FM_GRRD", 1, true, 0, pass<&RvMtRedirect::FM_GRRD>},
      {"FM_RDGR", "RV_FM_RDGR", 1, true, 0, pass<&RvMtRedirect::FM_RDGR>},
      {"JZ_CLO3", "RV_JZ_CLO3", 18, false, -1, pass<&RvMtRedirect::JZ_CLO3>},
      {"JZ_CLO3S", "RV_JZ_CL3S", 22, false, -1, pass<&RvMtRedirect::JZ_CLO3S>},
      {"JZ_CLO3D", "RV_JZ_CLO3D", 22, false, -1, pass<&RvMtRedirect::JZ_CLO3D>},
      {"JZ_CLO4", "RV_JZ_CLO4", 24, false, -1, pass<&RvMtRedirect::JZ_CLO4>},
      {"J_CLPA1", "RV_J_CLPA1", 16, false, -1, pass<&RvMtRedirect::J_CLPA1>},
      {"MM_KA4", "RV_MM_KA4", 6, false, 0, pass<&RvMtRedirect::MM_KA4>},
      {"J_AFFTR", "RV_J_AFFTR", 16, false, 0, pass<&RvMtRedirect::J_AFFTR>},
      {"JV_PRFC", "RV_JV_PRFC", 23, false, 0, pass<&RvMtRedirect::JV_PRFC>},
  };
  return table;
}

}  // namespace redirecttest
