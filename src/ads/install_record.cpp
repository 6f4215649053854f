/*
 * Runs a record from start to finish inside one call of install(): the preferences decide whether
 * it is due, the day is written if so, and the component destroys itself either way. Three
 * preferences carry the state from one run to the next: install is 1 once the install is noted,
 * install_date_label keeps that day, and active_label the latest day recorded.
 */
#include "ads/install_record.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "frame/main_engine.h"
#include "frame/util.h"
#include "platform/preferences.h"

namespace kelp {

namespace {

std::string today() {
    // Month and day are padded to two digits, so month 3 and day 7 end the text with 03-07.
    const MyUtil::DateTime now = MyUtil::GetDayByMsec(MyUtil::GetMsec());
    return fmt::format("{}-{:02}-{:02}", now.year, now.month, now.day);
}

} // namespace

void MyDB::install() {
    logDebug("インストールアクティブ処理開始{}", MainEngine::appPrefix);
    if (std::exchange(install_chu, true))
        return logDebug("現在インストール通知中です。");
    onSend();
}

void MyDB::onSend() {
    if (isRecordDue()) {
        logDebug("インストールorアクティブ通知します");
        _complete();
    } else {
        logDebug("★★★★★★★★★インストールorアクティブ通知しません");
    }
    toDestruct();
}

void MyDB::onStep() {
    idleTime += install_chu ? frameSeconds : 0.0f;
    if (idleTime >= 30.0f)
        _abortLoading();
}

void MyDB::_error() {
    logDebug("★★★★★★★★★インストール通知失敗しました");
    toDestruct();
}

void MyDB::_abortLoading() {
    logDebug("★★★★★★★★★インストール通知タイムアウト");
    toDestruct();
}

void MyDB::toDestruct() {
    install_chu = false;
    destroy();
}

// Once install is 1, a record is due at most once a day.
bool MyDB::isRecordDue() const {
    if (preferences::getInt("install") != 1) {
        logDebug("インストール通知していません");
        return true;
    }
    logDebug("既にインストール済み");
    if (preferences::getString("active_label") == today()) {
        logDebug("アクティブ送信しません");
        return false;
    }
    if (preferences::getString("install_date_label").empty()) {
        logDebug("インストール日時が保存されていないのでアクティブ送信しません。");
        return false;
    }
    logDebug("アクティブ送信します");
    return true;
}

void MyDB::_complete() {
    logDebug("★★登録完了");
    // The install day is written only while install is 0, so later records move active_label
    // alone.
    if (preferences::getInt("install") == 0) {
        preferences::setInt("install", 1);
        preferences::setString("install_date_label", today());
    }
    preferences::setString("active_label", today());
    preferences::save();
}

} // namespace kelp
