<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>使用自動設定指令碼設定 Proxy 時，必須選取指令碼。請輸入 URL 後再試一次。</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>套用 Proxy 設定時發生錯誤</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>錯誤類型：%1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>工作階段 ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>您的名稱</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登入</translation>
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
        <translation>需要協助嗎？</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orbano&lt;/b&gt; 解決方案</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>共用項目</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>一位老師正在主持此工作階段</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>您可以從這裡控制主顯示器</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>遠端控制</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>正在等候 %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>共用的畫面將顯示在這裡</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>會議室的主顯示器目前正在顯示 %1 的畫面</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>停止簡報</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>主顯示器上正在顯示多位參與者</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>音訊與視訊</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>串流</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>共用畫面時將此裝置靜音</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>啟用後，共用畫面期間此裝置的音訊將會靜音。所有音訊仍會透過主顯示器輸出。</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>觸控回傳控制</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>啟用觸控回傳，即可從主顯示器控制您的裝置。</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>高畫面更新率</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>啟用後，此裝置會以較高的畫面更新率進行串流。</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>注意：主顯示器上的應用程式應更新至最新版本。</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>設定 Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>選取串流品質：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用 Proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxy 類型</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>主機位址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) 現已推出 - 您目前安裝的是 %5 (%3 %4)。</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>游標</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>正在離開工作階段...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>確定要立即離開此工作階段嗎？</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>在工作階段結束之前，您可以使用工作階段 ID 重新加入。離開前請下載您需要的所有共用項目。</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>結束工作階段</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>結束 %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>確定要離開此工作階段並結束 %1 嗎？</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 正在簡報</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>共用我的畫面</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>共用您的畫面</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>參與者</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>格狀檢視</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>在主顯示器上同時檢視最多 %1 位參與者。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共用</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>移除參與者</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>確定要將 %1 從工作階段中移除嗎？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>遠端控制啟用時無法使用格狀檢視。</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>若要開啟格狀檢視，您必須停止控制主顯示器。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上傳...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>共用檔案</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>共用連結</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>共用媒體</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>相片和影片</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>簡報</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>封存檔</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>已下載 %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>您已受邀進行簡報</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>有人邀請您將畫面共用到工作階段會議室的主顯示器。</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>您要執行什麼動作？</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>您已受邀共用</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>有人邀請您將畫面共用到主顯示器。</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>您的畫面正在主顯示器的格狀檢視中顯示</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;更快、更穩定的效能&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>串流品質已設為 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;較高畫質，可能降低效能&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>串流品質已設為 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>您的畫面正在會議室的主顯示器上顯示</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>主持人未核准您的畫面</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>將您的畫面共用到主顯示器</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以後再說</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>將您的畫面共用到主顯示器的格狀檢視中</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>開始簡報</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>停止廣播後才能加入其他工作階段</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>停止廣播後才能離開工作階段</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>您已停止簡報</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>變更語言 (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>應用程式語言將設為 %1。請按一下 [套用] 以確認此變更。</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>語言選擇：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>工作階段已達參與者人數上限。</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>主顯示器不支援老師登入。</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>無法確認您的登入。請重新登入。</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>登入遭拒</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>您的帳戶無權主持此工作階段。</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>連線問題</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>與主顯示器的連線已中斷。</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>發生未預期的錯誤。請再試一次。</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>主持人模式已開啟</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>我們需要您的權限</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>若要啟用螢幕擷取權限，請前往「設定 - 安全性與隱私權」...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>好，我知道了</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>允許存取區域網路，以尋找附近的顯示器。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>主持人很快就會讓您進入</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>選擇要共用的內容</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>整個螢幕</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>視窗 (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>您的畫面將廣播到主顯示器。</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>可用的顯示器</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>我們在附近找到 &lt;b&gt;1&lt;/b&gt; 台顯示器</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>我們在附近找到 &lt;b&gt;%1&lt;/b&gt; 台顯示器</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>在主顯示器上檢視最多 %1 位參與者。</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>主持人模式可讓您核准主顯示器上顯示的內容。</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>請更新主顯示器以使用主持人模式。</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>請更新主顯示器以主持此工作階段。</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>此顯示器尚不支援無限制連線。</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>核准</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>等候核准</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>連線到工作階段以共用您的畫面。</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>控制您的工作階段</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>邀請參與者共用並控制您的工作階段</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>例如：王小明</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>以老師身分登入</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>輸入主顯示器上顯示的 ID</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>請輸入名稱，任何名稱都可以</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>目前沒有人在簡報</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>請稍候，或成為第一位簡報者...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>邀請參與者</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>正在簡報畫面...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(您)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>已啟用格狀檢視</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>自動偵測設定</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>使用自動設定指令碼</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>手動設定 Proxy</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>指令碼 URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>如果 Proxy 需要密碼：</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Proxy 參數不完整</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>手動設定 Proxy 時，「主機位址」和「連接埠」為必填欄位。請輸入 Proxy 詳細資料後再試一次。</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>手動設定 Proxy 時，請確定已輸入使用者名稱和密碼。請檢查後再試一次。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>已成功設定 Proxy。</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>要立即下載嗎？</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>這只需要一分鐘...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>下載更新</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>正在下載更新...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>此更新為必要更新：安裝前無法使用用戶端。</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>更新已下載並驗證。</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>安裝更新</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>無法下載更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>%1 solitra 用戶端有可用的更新。請造訪 %2 取得最新版本。</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>目前有其他人正在簡報。如果您想接手控制並將畫面共用到會議室的主顯示器，請按一下「成為簡報者」。</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>成為簡報者</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>結束格狀檢視</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>已新增到格狀檢視</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>注意：當您邀請他人共用時，主顯示器上目前進行中的所有內容都將結束。</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>邀請參與者共用其畫面。</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>確認您的連線</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>您必須先在主顯示器上確認連線，才能控制此工作階段。</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>將自己設為主持人</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>若要控制此工作階段，請在主顯示器上將自己設為主持人。</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>是，移除</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>結束格狀檢視將停止所有正在共用畫面的參與者。確定要結束並返回主顯示器的首頁嗎？ </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>是，結束</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>停止遠端控制</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>停止控制</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 新增</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>多位參與者可以同時共用畫面。</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>正在共用畫面…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>您正在格狀檢視中共用畫面。</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>暫停共用</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>繼續共用</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>停止共用</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>畫面共用已暫停…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>您的畫面已從格狀檢視中隱藏，主顯示器上無法看到。</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>設定預設串流品質：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>記住我的選擇並設為預設值</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>正在共用您的畫面...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>核准後，您的畫面將顯示在主顯示器上</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>畫面共用遭拒</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>主持人未核准您的畫面共用</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>主顯示器</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>工作階段已滿</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>發生問題</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>已從工作階段中移除</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>您已被移出工作階段。</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>遇到問題</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>主顯示器的身分已變更</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>位於 %1 的主顯示器所提供的身分與這部電腦上次加入時不同。更換或重新安裝顯示器時會發生這種情況，但也可能表示有其他裝置正在冒充它。

新身分：%2

只有在您知道身分變更原因的情況下，才應信任新身分。</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>信任新身分</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>已知的主顯示器</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>尚未記住任何主顯示器。</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>忘記</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>設定已重設</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>無法讀取設定檔，因此設定已恢復為預設值。損毀的檔案已保留為 %1。</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>需要存取區域網路</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>正在等候邀請…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>共用音訊</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>正在啟動遠端控制</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>正在控制畫面</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>遠端控制已停止</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>主顯示器上的遠端控制已停止。您無法再遠端控制該畫面。</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>遠端控制已結束</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>一個未預期的問題導致主顯示器的遠端控制已結束。</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>遠端控制問題</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>擷取主顯示器畫面以進行遠端控制時發生問題，請再試一次。</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>正在向主顯示器廣播</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>觀看廣播</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>加入工作階段</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>啟用主持人模式</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>尚不支援無限制連線</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>選取您的地區</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>選取您的地區以連線到正確的伺服器。</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>美國及世界其他地區</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>僅限歐洲</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>無法登入</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>登入您的帳戶時發生問題。請聯絡您的 IT 管理員尋求協助。</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>登入需要使用這部電腦上的連接埠 %1，但該連接埠正由其他程式使用。請關閉該程式後再試一次。</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>連線身分：</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>共用內容的預覽即將可用</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>注意：當您邀請他人共用時，主顯示器上目前進行中的所有內容都將結束</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>發生問題</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>發生錯誤。請再試一次。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 已無法使用。現在使用 %2。</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 已無法使用。</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>會議 ID：%1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>正在展示影片...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>此影片目前正在會議室主顯示器上顯示</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>正在展示網頁連結...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>此網頁連結目前正在會議室主顯示器上顯示</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>準備播放</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>正在播放...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>確定要清除所有註解嗎？</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>此動作無法復原，所有參與者的註解都將被移除</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>與其他參與者分享檔案和網頁連結</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>尚未分享任何內容</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>率先上傳檔案或分享連結...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>尚未分享任何影片</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>從您的電腦上傳影片檔案...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>尚未分享任何連結</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>分享網頁連結...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>尚未分享其他檔案</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>率先分享文件、PDF、圖片等...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>請注意，工作階段結束時，所有分享的項目都將被移除。</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>從您的電腦分享檔案</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>分享網頁連結或網路影片</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>正在上傳影片...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>正在上傳檔案...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>上傳錯誤！</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>上傳失敗。請再試一次</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>上傳已取消！</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>上傳已取消。請再試一次</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>正在上傳檔案...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>確定要從分享項目中移除此影片嗎？</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>此動作無法復原，該項目將從所有已連線參與者的分享項目中移除。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>確定要從分享項目中移除此網頁連結嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>確定要從分享項目中移除此檔案嗎？</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip 檔案</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>圖片檔案</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>音訊檔案</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>純文字檔案</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF 檔案</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>無法分享此檔案</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>無法分享此類型的檔案。請選擇影片、圖片、音訊檔案、文件、PDF 或 zip 檔案。</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>此檔案是空的或太大，無法分享。請選擇其他檔案。</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>找不到或無法開啟此檔案。請選擇其他檔案。</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>分享網頁連結</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>網站網址</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>這似乎不是有效的網頁連結。請再試一次</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>新增連結</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>目前無法新增您的檔案</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>另一個檔案正在上傳到工作階段。請等待上傳完成後再試一次。</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>註解已停用</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>已啟用主持人模式。只有目前的簡報者和主顯示器可以新增註解。</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>展示已停用</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>已啟用主持人模式。分享的項目只能從主顯示器展示。</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>格狀檢視目前為使用中，因此已停用此項目的展示。如需展示此項目，請先結束格狀檢視。</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>未使用 Proxy 設定</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>無法使用已儲存的 Proxy 設定：%1。在這些設定可以運作之前，應用程式會不透過 Proxy 連線。設定會保留；網路變更時會再次嘗試，並可在 [設定] 中檢查。</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>設定不完整</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>無法下載自動設定指令碼</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>無法執行自動設定指令碼（指令碼有錯誤，或執行時間過長、使用過多記憶體）</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>無法連線到 Proxy</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>Proxy 要求提供使用者名稱和密碼</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>Proxy 不接受此使用者名稱和密碼</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>自動設定指令碼超過 4 MiB，因此未使用。</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>自動設定指令碼超過 4 MiB</translation>
    </message>
</context>
</TS>
