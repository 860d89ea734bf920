#pragma once
// Everything in this folder is for development builds. The definition comes
// with the folder's library, so a target of the player's game that reaches
// for a header here without linking the tools fails to compile.

#ifndef DRAGSTRIP_DEVELOPMENT
#error "the development tools are built only in development builds (DRAGSTRIP_DEVELOPMENT)"
#endif
