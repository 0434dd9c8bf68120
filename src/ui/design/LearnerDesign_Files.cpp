// The learner's scheme and its files: kept in the per-user copy on every change and offered
// again at the next start, opened from and saved to a task file of the learner's choosing from
// the menu " Схема ", and never dropped with unsaved changes to that file without a question.
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "core/edit/DesignTexts.h"
#include "core/files/TextFile.h"
#include "ui/QtText.h"
#include "ui/design/DesignHost.h"
#include "ui/design/LearnerDesign.h"

namespace {

// Reads the file; the reason it cannot be used, or an empty text.
std::string ReadLearnerFile(const std::filesystem::path& file, LearnerScheme& scheme) {
  return ReadLearnerScheme(file, scheme);
}

// Where the file windows start before the learner has a file: the documents folder where there
// is one, the home folder otherwise.
QString FilesFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

bool HasOnlyItsEnds(const LearnerScheme& scheme) { return scheme.Main.size() <= 2 && scheme.Procedures.empty(); }

// The first name "NAME (2).task", "NAME (3).task" … beside `kept` that no file bears and no other
// window holds; `lock` holds it then.
std::filesystem::path FreeCopyOf(const std::filesystem::path& kept, WriterLock& lock) {
  std::error_code ec;
  for (int n = 2;; ++n) {
    std::filesystem::path copy = kept;
    copy.replace_filename(kept.stem().string() + " (" + std::to_string(n) + ")" + kept.extension().string());
    if (!std::filesystem::exists(copy, ec) && !lock.Take(copy)) return copy;
  }
}

}  // namespace

void LearnerDesign::CreateSchemeMenu() {
  auto* menu = new QMenu(ToQString(DesignTexts::SchemeMenu()), &window_);
  schemeMenuItem_ = menu->menuAction();
  host_.AddMenuItem(schemeMenuItem_);
  schemeMenuItem_->setObjectName(QStringLiteral("SchemeOpt"));
  auto add = [&](const char* name, const std::string& caption, QKeySequence keys, auto slot) {
    QAction* item = menu->addAction(ToQString(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(keys);
    connect(item, &QAction::triggered, this, slot);
    return item;
  };
  add("NewSchemeItem", DesignTexts::NewSchemeItem(), QKeySequence::New, [this] { NewLearnerScheme(); });
  add("OpenSchemeItem", DesignTexts::OpenSchemeItem(), QKeySequence::Open, [this] { OpenClicked(); });
  saveItem_ = add("SaveSchemeItem", DesignTexts::SaveSchemeItem(), QKeySequence::Save, [this] {
    if (learnerFile_.empty()) {
      SaveAsClicked();
    } else {
      (void)SaveLearnerFile(learnerFile_);  // a failure is shown, and the learner chooses again
    }
  });
  saveAsItem_ = add("SaveSchemeAsItem", DesignTexts::SaveSchemeAsItem(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                    [this] { SaveAsClicked(); });
}

LearnerScheme LearnerDesign::CurrentLearnerScheme() const { return learner_ ? learner_->Current() : LearnerScheme{}; }

// A scheme in place of the one being built is a change that can be undone.
void LearnerDesign::SetLearnerScheme(const LearnerScheme& scheme) {
  if (learner_)
    learner_->Replace(scheme);
  else
    learner_ = std::make_unique<LearnerEditor>(scheme);
  shown_ = 0;
  selectedRow_ = selectedCol_ = 1;
}

// The scheme kept from the last session, when there is one and the learner goes on with it;
// otherwise an empty one. A kept copy that another window writes is shown read-only, or
// continued as a copy of this window's own, as the learner chooses.
void LearnerDesign::StartLearnerScheme() {
  const KeptAccess access = TakeKeptFile();
  LearnerScheme kept;
  std::error_code ec;
  if (!keptFile_.empty() && std::filesystem::exists(keptFile_, ec)) {
    if (std::string why = ReadLearnerFile(keptFile_, kept); !why.empty()) {
      errors_.ShowTitledError(DesignTexts::KeptSchemeNotReadTitle(), DesignTexts::KeptSchemeNotRead(why));
      kept = {};
    } else if (access == KeptAccess::Own && !HasOnlyItsEnds(kept) &&
               QMessageBox::question(&window_, window_.windowTitle(), ToQString(DesignTexts::ContinueKeptQuestion())) !=
                   QMessageBox::Yes) {
      kept = {};
    }
  }
  SetLearnerScheme(kept);
  if (access == KeptAccess::Copy) {
    keptFile_ = FreeCopyOf(keptFile_, keptLock_);
    KeepLearnerScheme();
  }
}

LearnerDesign::KeptAccess LearnerDesign::TakeKeptFile() {
  readOnly_ = false;
  if (keptFile_.empty() || !keptLock_.Take(keptFile_)) return KeptAccess::Own;
  QMessageBox box(QMessageBox::Question, window_.windowTitle(), ToQString(DesignTexts::KeptSchemeInUse()),
                  QMessageBox::NoButton, &window_);
  QPushButton* copy = box.addButton(ToQString(DesignTexts::OpenAsCopyAnswer()), QMessageBox::AcceptRole);
  box.addButton(ToQString(DesignTexts::OpenReadOnlyAnswer()), QMessageBox::RejectRole);
  box.setDefaultButton(copy);
  box.exec();
  if (box.clickedButton() == copy) return KeptAccess::Copy;
  readOnly_ = true;
  return KeptAccess::ReadOnly;
}

void LearnerDesign::KeepLearnerScheme() {
  if (keptFile_.empty() || !learner_) return;
  if (readOnly_) {
    keptBehind_ = true;
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(keptFile_.parent_path(), ec);
  keptBehind_ = WriteLearnerScheme(keptFile_, CurrentLearnerScheme());
  if (!keptBehind_) {
    keptFailureShown_ = false;  // a later failure is shown again
  } else if (!keptFailureShown_) {
    keptFailureShown_ = true;
    errors_.ShowTitledError(DesignTexts::CannotSaveTitle(), DesignTexts::CannotSave(ShownPath(keptFile_)));
  }
}

bool LearnerDesign::MaySetAsideChanges() {
  if (!learner_) return true;
  if (learnerFile_.empty()) return MaySetAsideUnkeptChanges();
  if (CurrentLearnerScheme() == savedToFile_) return true;
  switch (QMessageBox::question(&window_, window_.windowTitle(),
                                ToQString(DesignTexts::SaveChangesQuestion(ShownPath(learnerFile_))),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
      return !SaveLearnerFile(learnerFile_);
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

// Changes that the kept copy lacks (it could not be written, or it is another window's) are
// saved to a file of the learner's choosing, dropped, or kept in the window, as the learner says.
bool LearnerDesign::MaySetAsideUnkeptChanges() {
  if (!keptBehind_ || HasOnlyItsEnds(CurrentLearnerScheme())) return true;
  const std::string question =
      readOnly_ ? DesignTexts::ReadOnlyChangesQuestion() : DesignTexts::UnkeptChangesQuestion(ShownPath(keptFile_));
  switch (QMessageBox::question(&window_, window_.windowTitle(), ToQString(question),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
      return SaveAsClicked();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void LearnerDesign::NewLearnerScheme() {
  if (engine_.Running() || !MaySetAsideChanges()) return;
  if (learner_ && !HasOnlyItsEnds(CurrentLearnerScheme()) &&
      QMessageBox::question(&window_, window_.windowTitle(), ToQString(DesignTexts::NewSchemeQuestion())) !=
          QMessageBox::Yes)
    return;
  SetLearnerScheme({});
  learnerFile_.clear();
  KeepLearnerScheme();
  DesignClicked();
}

void LearnerDesign::OpenClicked() {
  if (engine_.Running() || !MaySetAsideChanges()) return;
  QString start = learnerFile_.empty() ? FilesFolder() : FromPath(learnerFile_.parent_path());
  QString file = QFileDialog::getOpenFileName(&window_, ToQString(DesignTexts::OpenSchemeItem()), start,
                                              ToQString(DesignTexts::SchemeFileFilter()));
  if (!file.isEmpty()) (void)OpenLearnerFile(ToPath(file));  // a failure is shown
}

bool LearnerDesign::OpenLearnerFile(const std::filesystem::path& file) {
  if (engine_.Running()) return true;
  LearnerScheme read;
  if (std::string why = ReadLearnerFile(file, read); !why.empty()) {
    errors_.ShowTitledError(DesignTexts::CannotOpenTitle(), DesignTexts::CannotOpen(ShownPath(file), why));
    return true;
  }
  SetLearnerScheme(read);
  learnerFile_ = file;
  savedToFile_ = read;
  KeepLearnerScheme();
  DesignClicked();
  return false;
}

bool LearnerDesign::SaveAsClicked() {
  // A file name is offered, so that the window never proposes the folder's own name.
  QString start = learnerFile_.empty() ? QDir(FilesFolder()).filePath(ToQString(DesignTexts::SuggestedFileName()))
                                       : FromPath(learnerFile_);
  QString file = QFileDialog::getSaveFileName(&window_, ToQString(DesignTexts::SaveSchemeAsItem()), start,
                                              ToQString(DesignTexts::SchemeFileFilter()));
  return !file.isEmpty() && !SaveLearnerFile(ToPath(file));  // a failure is shown
}

bool LearnerDesign::SaveLearnerFile(const std::filesystem::path& file) {
  if (!learner_) return true;
  const LearnerScheme scheme = CurrentLearnerScheme();
  if (WriteLearnerScheme(file, scheme)) {
    errors_.ShowTitledError(DesignTexts::CannotSaveTitle(), DesignTexts::CannotSave(ShownPath(file)));
    return true;
  }
  learnerFile_ = file;
  savedToFile_ = scheme;
  return false;
}
