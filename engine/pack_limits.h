// How long the names a pack stores may be: the file system's table of files, the checksum table
// beside the packs and the pack builder all keep their names within these.
#pragma once

const int FILE_SYSTEM_NAME_SIZE = 256;
const int FILE_SYSTEM_PACK_NAME_SIZE = 64;
