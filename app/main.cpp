// HDR Lumentis: the process entry.

#include "app/mainstartup.h"

int main(int argc, char* argv[]) { return LumentisMain(argc, argv); }
