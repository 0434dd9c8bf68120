/*
 * Sets the working files' paths in a folder, claims the folder by its lock, and gives the folder
 * up when the task file is one of those files. WorkingFolderOwned and the lock change together in
 * ClaimWorkingFolder and GiveUp. SetWorkingPaths must come first, since the claim locks d.CurDir.
 */
#include "core/files/WorkingFolder.h"

#include "core/files/FileMessages.h"
#include "core/files/TextFile.h"
#include "core/files/WorkingFile.h"

namespace M = FileMessages;

namespace {

constexpr char PathSeparator = '/';

void GiveUp(SchemeData& d) {
  d.WorkingFolderOwned = false;
  d.WorkingFolderLock.Release();
}

}  // namespace

std::filesystem::path ProcedureFile(const SchemeData& d, int k) {
  return d.ProcFileDir / ("$ProcHlp" + std::to_string(k) + ".prc");
}

std::filesystem::path CurrentFolder() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path() : folder;
}

void SetWorkingPaths(SchemeData& d, const std::filesystem::path& folder) {
  std::string dir = folder.native();
  // The separator is added only when missing, so "/tmp" and "/tmp/" both give
  // "/tmp/$$HelpSch.txt".
  if (!dir.empty() && dir.back() != PathSeparator) dir += PathSeparator;
  d.CurDir = dir;
  d.ProcFileDir = dir;
  d.BmpFileName = dir + "$$BmpTFile.bmp";
  d.SchemeFileName = dir + "$$HelpSch.txt";
  d.TaskFileName = dir + "$$HelpEx14.txt";
}

void ClaimWorkingFolder(SchemeData& d) {
  // Any earlier claim is dropped first, so a failed claim leaves the folder not owned.
  GiveUp(d);
  switch (d.WorkingFolderLock.Take(d.CurDir)) {
    case FolderClaim::Taken:
      d.WorkingFolderOwned = true;
      return;
    case FolderClaim::InUse:
      d.ShowError(M::FolderInUse(ShownPath(d.CurDir)));
      return;
    case FolderClaim::Gone:
      d.ShowError(M::FolderGone());
      return;
  }
}

void KeepTaskFileApart(SchemeData& d, const std::filesystem::path& taskPath) {
  if (!d.WorkingFolderOwned) return;
  bool clash = SameFile(d.SchemeFileName, taskPath) || SameFile(d.BmpFileName, taskPath);
  // SameFile follows links, so a working-file name linked to the task file is a clash too.
  for (int k = 1; k <= MaxProcs; ++k) clash = clash || SameFile(ProcedureFile(d, k), taskPath);
  if (!clash) return;
  d.ShowError(M::TaskFileIsWorkingFile(ShownPath(taskPath)));
  GiveUp(d);
}
