// The working folder: the folder a program writes its working files into. A program takes it
// for itself with an advisory lock before writing anything, so that a second program started
// there leaves the first one's files alone; a folder that is not its own it neither writes,
// nor reads working files from, nor cleans up.
#pragma once

#include <filesystem>

#include "core/model/SchemeData.h"

// The folder the program was started from; empty when it no longer exists.
std::filesystem::path CurrentFolder();

// CurDir := the folder followed by the path separator, the paths of the working files in it.
void SetWorkingPaths(SchemeData& d, const std::filesystem::path& folder);

// The file of the k-th procedure section (1-based) cut from a task file.
std::filesystem::path ProcedureFile(const SchemeData& d, int k);

// Takes d.CurDir for this program (d.WorkingFolderOwned). A folder that no longer exists or
// that another program holds is reported, and the program goes on without working files.
void ClaimWorkingFolder(SchemeData& d);

// Gives the folder up when the task file the user named bears the name of a working file the
// program would write or remove: that file is the user's and is left alone (reported).
void KeepTaskFileApart(SchemeData& d, const std::filesystem::path& taskPath);
