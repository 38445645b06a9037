#pragma once
// Value types of the host's result-buffer interface: entity names, points and the result buffer
// chain used by extended data, xrecords, system variables and list building.
#include "AdAChar.h"
#include "adesk.h"

typedef double ads_real;
typedef ads_real ads_point[3];
typedef Adesk::LongPtr ads_name[2];
typedef ads_real ads_matrix[4][4];
typedef ads_real* ads_pointp;
typedef Adesk::LongPtr* ads_namep;

// A binary chunk; the buffer belongs to the result buffer that holds it.
struct ads_binary {
  short clen;
  char* buf;
};

union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  short rint;
  ACHAR* rstring;
  Adesk::Int32 rlong;
  Adesk::Int64 mnInt64;
  ads_name rlname;
  struct ads_binary rbinary;
  unsigned char ihandle[8];
};

// One link of a result-buffer chain: a type (result type code or DXF group code) and its value.
// Chains made by acutNewRb or acutBuildList are released with acutRelRb, which frees the texts and
// binary buffers they own.
struct resbuf {
  struct resbuf* rbnext;
  short restype;
  union ads_u_val resval;
};
