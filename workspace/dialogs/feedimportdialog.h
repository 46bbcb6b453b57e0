#pragma once
// File > Import Headlines from Feed: the user names a feed (a file, or an http or https address
// that is downloaded with progress, a Stop button and timeouts), sees its items, makes the
// import's choices (how many, whether to replace the headlines of earlier imports, the links'
// target, the summary as status text, the date as commence date) and takes them with OK. The
// dialog changes nothing itself: the caller imports what it holds once it is accepted.

#include "content/feedheadlines.h"
#include "feeds/feedfetcher.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace tickora {

class Platform;
struct Feed;

class FeedImportDialog : public QDialog
{
    Q_OBJECT
public:
    FeedImportDialog(Platform &platform, int feedHeadlines, QWidget *parent = nullptr);
    ~FeedImportDialog() override;

    // The downloads' limits and timeouts (tests set them short).
    void SetFetchOptions(const FeedFetcher::Options &options) { fetchOptions = options; }

    // Reads the named file, or starts downloading the named address.
    void Load();
    bool Loading() const { return fetcher.IsRunning(); }

    // What an accepted dialog asks for: the items read, in the feed's order, and the choices.
    const std::vector<FeedHeadline> &Headlines() const { return headlines; }
    FeedImportOptions Options() const;
    QString Message() const;

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The group of what the import does with the feed's items.
    QGroupBox *CreateChoices(int feedHeadlines);
    void Browse();
    void OnFetched();
    void Show(const Feed *feed, const QString &error);
    void UpdateState();

    Platform &platform;
    FeedFetcher fetcher;
    FeedFetcher::Options fetchOptions;
    std::vector<FeedHeadline> headlines;

    QLineEdit *source;
    QPushButton *browse;
    QPushButton *load;
    QPushButton *stop;
    QProgressBar *progress;
    QLabel *message;
    QTreeWidget *preview;
    QSpinBox *maxItems;
    QCheckBox *replace;
    QComboBox *target;
    QCheckBox *status;
    QCheckBox *dates;
    QPushButton *ok;
};

} // namespace tickora
