<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>自動構成スクリプトを使用してプロキシを設定する場合は、スクリプトを指定する必要があります。URL を入力して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>プロキシ設定の適用エラー</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>エラーの種類: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google でサインイン</translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation>v%1.%2</translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation> - %1 / %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>ヘルプが必要ですか?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシー ポリシー</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orbano&lt;/b&gt; ソリューション</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>共有アイテム</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>このセッションは教師がモデレートしています</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>ここからメインディスプレイを操作できます</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>リモート操作</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>%1 を待っています</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>共有された画面がここに表示されます</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1 さんの画面が部屋のメインディスプレイに表示されています</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>発表を停止</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>メインディスプレイに複数の参加者が表示されています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>オーディオとビデオ</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>ストリーミング</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>画面共有中はこのデバイスをミュートする</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>有効にすると、画面共有中はこのデバイスの音声がミュートされます。音声は引き続きメインディスプレイから出力されます。</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>タッチバック操作</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>タッチバックを有効にすると、メインディスプレイからご使用のデバイスを操作できます。</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>高フレームレート</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>有効にすると、このデバイスは高いフレームレートでストリーミングします。</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>注: メインディスプレイのアプリケーションを最新バージョンに更新する必要があります。</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>プロキシ設定</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>ストリーミング品質を選択:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>プロキシの種類</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>ホスト アドレス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>新しいバージョンを利用できます</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) を利用できるようになりました。現在インストールされているのは %5 (%3 %4) です。</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>後で通知する</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>セッションから退出しています...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>このセッションから今すぐ退出しますか?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>セッションが終了するまでは、セッション ID を使用して再参加できます。退出する前に、必要な共有アイテムをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>セッションから退出</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>このセッションから退出して %1 を終了しますか?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 さんが発表中です</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>画面を共有</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>画面を共有する</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>メインディスプレイに最大 %1 人の参加者を同時に表示できます。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>参加者を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>%1 さんをセッションから削除しますか?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>リモート操作中はグリッド表示を使用できません。</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>グリッド表示を開くには、メインディスプレイの操作を停止する必要があります。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>アップロードしています...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>ファイルを共有</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>リンクを共有</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>メディアを共有</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>写真とビデオ</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>発表</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 をダウンロードしました</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>発表に招待されました</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>セッションルームのメインディスプレイへの画面共有に招待されました。</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>どうしますか?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>共有に招待されました</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>メインディスプレイへの画面共有に招待されました。</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>あなたの画面がメインディスプレイのグリッドに表示されています</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;より高速で安定したパフォーマンス&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>ストリーミング品質は 720p に設定されています</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;高画質 (パフォーマンスが低下する場合があります)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>ストリーミング品質は 1080p に設定されています</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>あなたの画面が部屋のメインディスプレイに表示されています</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>モデレーターが画面を承認しませんでした</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>メインディスプレイに画面を共有します</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>メインディスプレイのグリッドに画面を共有します</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>発表を開始</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>別のセッションに参加するには、ブロードキャストを停止してください</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>セッションから退出するには、ブロードキャストを停止してください</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>発表を停止しました</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>言語の変更 (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>アプリケーションの言語が %1 に設定されます。[適用] をクリックしてこの変更を確定してください。</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>言語の選択:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>セッションの参加者数が上限に達しました。</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>メインディスプレイは教師のサインインに対応していません。</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>サインインを確認できませんでした。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>サインインが拒否されました</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>お使いのアカウントには、このセッションをモデレートする権限がありません。</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>接続の問題</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>メインディスプレイとの接続が切断されました。</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>予期しないエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>モデレーター モードがオンです</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>許可が必要です</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>画面キャプチャを許可するには、設定 - セキュリティとプライバシーに移動してください...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>了解しました</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>近くのディスプレイを検出するには、ローカル ネットワークへのアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>まもなくモデレーターが入室を許可します</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>共有する内容を選択</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>画面全体</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>ウィンドウ (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>あなたの画面がメインディスプレイにブロードキャストされます。</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>利用可能なディスプレイ</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>近くに &lt;b&gt;1&lt;/b&gt; 台のディスプレイが見つかりました</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>近くに &lt;b&gt;%1&lt;/b&gt; 台のディスプレイが見つかりました</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>メインディスプレイに最大 %1 人の参加者を表示できます。</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>モデレーター モードでは、メインディスプレイに表示される内容を承認できます。</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>モデレーター モードを使用するには、メインディスプレイを更新してください。</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>このセッションをモデレートするには、メインディスプレイを更新してください。</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>このディスプレイは、接続数無制限にはまだ対応していません。</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>承認待ち</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>画面を共有するには、セッションに接続してください。</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>セッションを管理する</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>参加者を共有に招待して、セッションを管理できます</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>例: 山田 花子</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>教師としてサインイン</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>メインディスプレイに表示されている ID を入力してください</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>名前を入力してください。どんな名前でもかまいません</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>現在発表している人はいません</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>しばらくお待ちいただくか、最初に発表してください...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>参加者を招待</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>画面を発表しています...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(あなた)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>グリッド表示が有効になりました</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>設定を自動検出する</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>自動構成スクリプトを使用する</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>プロキシを手動で設定する</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>スクリプトの URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>プロキシでパスワードが必要な場合:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>プロキシのパラメーターが不完全です</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>プロキシを手動で設定する場合、[ホスト アドレス] と [ポート] は必須です。プロキシの詳細を入力して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>プロキシを手動で設定する場合は、ユーザー名とパスワードが入力されていることを確認してください。確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>プロキシが正常に設定されました。</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>今すぐダウンロードしますか?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>1 分ほどで完了します...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>更新プログラムをダウンロード</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>更新プログラムをダウンロードしています...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>この更新は必須です。インストールするまでクライアントは使用できません。</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>更新プログラムがダウンロードされ、検証されました。</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>更新プログラムをインストール</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>更新プログラムをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>更新プログラムがあります</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>%1 solitra クライアントの更新プログラムがあります。最新バージョンを入手するには、%2 にアクセスしてください。</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>現在、別のユーザーが発表しています。操作を引き継いで会議室のメインディスプレイに画面を共有するには、[発表者になる] をクリックしてください。</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>発表者になる</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>グリッド表示を終了</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>グリッドに追加済み</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>注: 誰かを共有に招待すると、メインディスプレイでアクティブになっている内容はすべて終了します。</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>画面を共有するよう参加者を招待します。</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>接続を確認してください</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>このセッションを操作するには、メインディスプレイで接続を確認する必要があります。</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>自分をモデレーターに設定してください</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>このセッションを操作するには、メインディスプレイで自分をモデレーターに設定してください。</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>はい、削除します</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>グリッド表示を終了すると、現在画面を共有しているすべての参加者の共有が停止します。終了してメインディスプレイのホームに戻りますか? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>はい、終了します</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>リモート操作を停止</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>操作を停止</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 追加</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>複数の参加者が同時に画面を共有できます。</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>画面を共有しています…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>グリッド表示で画面を共有しています。</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>共有を一時停止</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>共有を再開</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>共有を停止</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>画面共有を一時停止しています…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>あなたの画面はグリッド表示から非表示になっており、メインディスプレイには表示されません。</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>既定のストリーミング品質を設定してください:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>選択を記憶して既定として設定する</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>画面を共有しています...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>承認されると、あなたの画面がメインディスプレイに表示されます</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>画面共有が拒否されました</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>画面共有はモデレーターに承認されませんでした</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>メインディスプレイ</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>セッションが満員です</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>更新が必要です</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>セッションから削除されました</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>セッションから削除されました。</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>メインディスプレイの ID 情報が変更されました</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>%1 のメインディスプレイが、このコンピューターが前回参加したときとは異なる ID 情報を示しています。これはディスプレイが交換または再インストールされた場合に起こりますが、別のデバイスがなりすましている可能性もあります。

新しい ID 情報: %2

変更された理由がわかっている場合にのみ、新しい ID 情報を信頼してください。</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>新しい ID 情報を信頼する</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>既知のメインディスプレイ</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>記憶されているメインディスプレイはまだありません。</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>登録を解除</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>設定がリセットされました</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>設定ファイルを読み取れなかったため、設定は既定値から開始されます。破損したファイルは %1 として保存されています。</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>ローカル ネットワークへのアクセスが必要です</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>招待を待っています…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>音声を共有</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>リモート操作を開始しています</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>画面を操作中</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>リモート操作が停止しました</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>メインディスプレイでリモート操作が停止されました。画面をリモートで操作することはできなくなりました。</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>リモート操作が終了しました</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>予期しない問題により、メインディスプレイのリモート操作が終了しました。</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>リモート操作の問題</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>リモート操作用にメインディスプレイの画面を取得する際に問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>メインディスプレイへのブロードキャスト</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>ブロードキャストを表示</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>セッションに参加</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>モデレーター モードを有効にする</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>接続できませんでした</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>接続数無制限にはまだ対応していません</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>地域を選択してください</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>正しいサーバーに接続するため、地域を選択してください。</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>米国およびその他の地域</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>ヨーロッパのみ</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>サインインできません</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>アカウントへのサインイン中に問題が発生しました。IT 管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>サインインにはこのコンピューターのポート %1 が必要ですが、別のプログラムが使用しています。そのプログラムを閉じて、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>接続するアカウント:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>共有内容のプレビューはまもなく表示されます</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>注: 誰かを共有に招待すると、メインディスプレイでアクティブになっている内容はすべて終了します</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 は使用できなくなりました。現在は %2 を使用しています。</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 は使用できなくなりました。</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ミーティング ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>ビデオを表示しています...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>このビデオは現在、ルームのメインディスプレイに表示されています</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Web リンクを表示しています...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>この Web リンクは現在、ルームのメインディスプレイに表示されています</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>再生の準備完了</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>再生中...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>すべての注釈を消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>この操作は元に戻せません。すべての参加者の注釈が削除されます</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>ファイルや Web リンクをほかの参加者と共有します</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>まだ何も共有されていません</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>最初にファイルをアップロードするか、リンクを共有しましょう...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>まだビデオは共有されていません</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>コンピューターからビデオファイルをアップロードしてください...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>まだリンクは共有されていません</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Web リンクを共有してください...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>まだほかのファイルは共有されていません</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>最初にドキュメント、PDF、画像などを共有しましょう...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>セッションが終了すると、共有されたアイテムはすべて削除されますのでご注意ください。</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>コンピューターからファイルを共有</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Web リンクまたは Web ビデオを共有</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>ビデオをアップロードしています...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>ファイルをアップロードしています...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>アップロードエラー！</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>アップロードに失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>アップロードがキャンセルされました！</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>アップロードがキャンセルされました。もう一度お試しください</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>ファイルをアップロード中...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>このビデオを共有アイテムから削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>この操作は元に戻せません。接続しているすべての参加者の共有アイテムから削除されます。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>この Web リンクを共有アイテムから削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>このファイルを共有アイテムから削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>ZIP ファイル</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>オーディオファイル</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>プレーンテキストファイル</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF ファイル</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>このファイルは共有できません</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>この種類のファイルは共有できません。ビデオ、画像、オーディオファイル、ドキュメント、PDF、ZIP ファイルのいずれかを選択してください。</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>このファイルは空か、共有するには大きすぎます。別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>このファイルが見つからないか、開けません。別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Web リンクを共有</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Web サイトの URL</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>有効な Web リンクではないようです。もう一度お試しください</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>リンクを追加</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>現在、ファイルを追加できません</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>別のファイルがセッションにアップロードされています。アップロードが完了するまで待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>注釈は無効です</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>モデレーターモードが有効です。注釈を追加できるのは、現在の発表者とメインディスプレイのみです。</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>表示は無効です</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>モデレーターモードが有効です。共有アイテムはメインディスプレイからのみ表示できます。</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>グリッド表示が有効なため、このアイテムの表示は無効になっています。このアイテムを表示するには、まずグリッド表示を終了してください。</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>プロキシ設定は使用されていません</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>保存されたプロキシ設定を使用できませんでした: %1。設定が機能するまで、アプリケーションはプロキシを使用せずに接続します。設定は保持され、ネットワークが変わると再試行されます。[設定] で確認できます。</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>設定が不完全です</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>自動構成スクリプトをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>自動構成スクリプトを実行できませんでした (エラーがあるか、時間がかかりすぎたか、メモリを使いすぎました)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>プロキシに接続できませんでした</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>プロキシでユーザー名とパスワードが必要です</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>プロキシでユーザー名とパスワードが受け入れられませんでした</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>自動構成スクリプトが 4 MiB を超えているため、使用されませんでした。</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>自動構成スクリプトが 4 MiB を超えています</translation>
    </message>
</context>
</TS>
