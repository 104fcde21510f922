#include "res/resource.h"
#include "res/resources.h"

// The string table.

const char* LoadResourceString(int id) {
  switch (id) {
    case IDP_OLE_INIT_FAILED:
      return "Brindle could not start: the desktop's component services are not available.";
    case IDS_ABOUTBOX: return "Brindle 정보(&A)...";
    default: return "";
  }
}
