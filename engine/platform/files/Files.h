#pragma once

// The platform's files, a header for each job: content names (which a case-blind match finds), reading, the entries of
// a folder, held folders and their locks, drafts and replacement, and writes to a file checked by its identity.

#include "engine/platform/files/ContentNames.h"
#include "engine/platform/files/FileEntries.h"
#include "engine/platform/files/FileReading.h"
#include "engine/platform/files/HeldFolder.h"
#include "engine/platform/files/IdentifiedFiles.h"
#include "engine/platform/files/Replacing.h"
