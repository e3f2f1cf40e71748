<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>使用自动配置脚本设置代理时，必须选择一个脚本。请输入 URL 后重试。</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>应用代理设置时出错</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>错误类型：%1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登录</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>需要帮助？</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orbano&lt;/b&gt; 解决方案</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>共享项目</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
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
        <translation>截图</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>一位教师正在主持此会话</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>您可以在此控制主显示屏</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>正在等待 %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>共享的屏幕将显示在这里</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>会议室主显示屏上正在显示 %1 的屏幕</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>停止演示</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>主显示屏上正在显示多位参与者</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>音频和视频</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>流式传输</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>共享屏幕时将此设备静音</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>启用后，共享屏幕期间此设备的音频将被静音。所有音频仍将通过主显示屏输出。</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>触摸回控</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>启用触摸回控，即可从主显示屏控制您的设备。</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>高帧率</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>启用后，此设备将以更高的帧率进行流式传输。</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>注意：主显示屏上的应用程序应更新到最新版本。</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>设置代理</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>选择流式传输质量：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>代理类型</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>主机地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) 现已推出 - 您当前安装的是 %5 (%3 %4)。</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>正在离开会话...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>确定要立即离开此会话吗？</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>在会话结束之前，您可以使用会话 ID 重新加入。离开前请下载您需要的所有共享项目。</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>退出会话</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>确定要离开此会话并退出 %1 吗？</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 正在演示</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>共享我的屏幕</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>共享您的屏幕</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>网格视图</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>在主显示屏上同时查看最多 %1 位参与者。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>移除参与者</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>确定要将 %1 从会话中移除吗？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>远程控制处于活动状态时无法使用网格视图。</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>要打开网格视图，您需要停止控制主显示屏。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上传...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>共享文件</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>共享链接</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>共享媒体</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>照片和视频</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>已下载 %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>您已受邀进行演示</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>有人邀请您将屏幕共享到会话室的主显示屏。</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>您想要执行什么操作？</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>您已受邀共享</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>有人邀请您将屏幕共享到主显示屏。</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>您的屏幕正在主显示屏的网格中显示</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;更快、更稳定的性能&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>流式传输质量设置为 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;更高画质，可能降低性能&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>流式传输质量设置为 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>您的屏幕正在会议室主显示屏上显示</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>主持人未批准您的屏幕</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>将您的屏幕共享到主显示屏</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>将您的屏幕共享到主显示屏的网格中</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>开始演示</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>停止广播后才能加入其他会话</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>停止广播后才能离开会话</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>您已停止演示</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>更改语言 (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>应用程序语言将设置为 %1。请点击“应用”确认此更改。</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>语言选择：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>会话已达到参与者人数上限。</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>主显示屏不支持教师登录。</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>无法确认您的登录。请重新登录。</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>登录被拒绝</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>您的帐户无权主持此会话。</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>连接问题</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>与主显示屏的连接已断开。</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>发生意外错误。请重试。</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>主持人模式已开启</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>我们需要您的许可</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>要启用屏幕录制权限，请前往“设置 - 安全性与隐私”...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>好的，知道了</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>允许访问本地网络以查找附近的显示屏。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>主持人将很快让您进入</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>选择要共享的内容</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>整个屏幕</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>窗口 (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>您的屏幕将广播到主显示屏。</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>可用的显示屏</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>我们在附近找到了 &lt;b&gt;1&lt;/b&gt; 台显示屏</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>我们在附近找到了 &lt;b&gt;%1&lt;/b&gt; 台显示屏</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>在主显示屏上查看最多 %1 位参与者。</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>主持人模式可让您批准主显示屏上显示的内容。</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>请更新主显示屏以使用主持人模式。</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>请更新主显示屏以主持此会话。</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>此显示屏尚不支持无限制连接。</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>等待批准</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>连接到会话以共享您的屏幕。</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>控制您的会话</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>邀请参与者共享并控制您的会话</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>例如：张伟</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>以教师身份登录</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>输入主显示屏上显示的 ID</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>请输入名称，任何名称都可以</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>目前没有人在演示</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>请稍候，或者成为第一个演示的人...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>邀请参与者</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>正在演示屏幕...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(您)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>已启用网格视图</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>自动检测设置</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>使用自动配置脚本</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>手动设置代理</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>脚本 URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>如果代理需要密码：</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>代理参数不完整</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>手动设置代理时，“主机地址”和“端口”为必填字段。请输入代理详细信息后重试。</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>手动设置代理时，请确保已输入用户名和密码。请检查后重试。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>已成功设置代理。</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>是否立即下载？</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>这只需要一分钟...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>下载更新</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>正在下载更新...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>此更新为必需更新：安装前无法使用客户端。</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>更新已下载并验证。</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>无法下载更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>%1 solitra 客户端有可用更新。请访问 %2 获取最新版本。</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>目前有其他人正在演示。如果您想接管控制并将屏幕共享到会议室主显示屏，请点击“成为演示者”。</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>成为演示者</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>退出网格视图</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>已添加到网格</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>注意：当您邀请他人共享时，主显示屏上正在进行的所有内容都将结束。</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>邀请参与者共享其屏幕。</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>确认您的连接</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>您需要先在主显示屏上确认连接，然后才能控制此会话。</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>将自己设为主持人</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>要控制此会话，请在主显示屏上将自己设为主持人。</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>是，移除</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>退出网格视图将停止所有正在共享屏幕的参与者。确定要退出并返回主显示屏的主页吗？ </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>是，退出</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>停止远程控制</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>停止控制</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 添加</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>多位参与者可以同时共享屏幕。</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>正在共享屏幕…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>您正在网格视图中共享屏幕。</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>暂停共享</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>恢复共享</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>屏幕共享已暂停…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>您的屏幕已在网格视图中隐藏，主显示屏上无法看到。</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>设置默认流式传输质量：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>记住我的选择并设为默认</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>正在共享您的屏幕...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>批准后，您的屏幕将显示在主显示屏上</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>屏幕共享被拒绝</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>主持人未批准您的屏幕共享</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>主显示屏</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>会话已满</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>出现问题</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>已从会话中移除</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>您已被移出会话。</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>遇到问题</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>主显示屏的身份已更改</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>位于 %1 的主显示屏所提供的身份与此计算机上次加入时不同。更换或重新安装显示屏时会出现这种情况，但也可能意味着有其他设备正在冒充它。

新身份：%2

只有在您知道身份更改原因的情况下，才应信任新身份。</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>信任新身份</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>已知的主显示屏</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>尚未记住任何主显示屏。</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>忘记</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>设置已重置</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>无法读取设置文件，因此设置已恢复为默认值。损坏的文件已保存为 %1。</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>需要访问本地网络</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>正在等待邀请…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>共享音频</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>正在启动远程控制</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>正在控制屏幕</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>远程控制已停止</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>主显示屏上的远程控制已停止。您无法再远程控制该屏幕。</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>远程控制已结束</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>一个意外问题导致主显示屏的远程控制已结束。</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>远程控制问题</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>获取主显示屏画面以进行远程控制时出现问题，请重试。</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>正在向主显示屏广播</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>观看广播</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>加入会话</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>启用主持人模式</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>尚不支持无限制连接</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>选择您的区域</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>选择您的区域以连接到正确的服务器。</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>美国及世界其他地区</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>仅限欧洲</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>无法登录</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>登录您的帐户时遇到问题。请联系您的 IT 管理员寻求帮助。</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>登录需要使用此计算机上的端口 %1，但该端口正被其他程序占用。请关闭该程序后重试。</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>连接身份：</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>共享内容的预览即将可用</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>注意：当您邀请他人共享时，主显示屏上正在进行的所有内容都将结束</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>出现问题</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题。请重试。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 已不可用。现在使用 %2。</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 已不可用。</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>会议 ID：%1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>正在展示视频...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>此视频当前正在会议室主显示屏上显示</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>正在展示网页链接...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>此网页链接当前正在会议室主显示屏上显示</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>准备播放</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>正在播放...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>确定要清除所有批注吗？</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>此操作无法撤消，所有参与者的批注都将被删除</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>与其他参与者共享文件和网页链接</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>尚未共享任何内容</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>率先上传文件或共享链接...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>尚未共享任何视频</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>从您的计算机上传视频文件...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>尚未共享任何链接</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>共享网页链接...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>尚未共享其他文件</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>率先共享文档、PDF、图片等...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>请注意，会话结束时所有共享项目都将被删除。</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>从您的计算机共享文件</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>共享网页链接或网络视频</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>正在上传视频...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>正在上传文件...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>上传错误！</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>上传失败。请重试</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>上传已取消！</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>上传已取消。请重试</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>正在上传文件...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>确定要从共享项目中删除此视频吗？</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>此操作无法撤消，该项目将从所有已连接参与者的共享项目中删除。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>确定要从共享项目中删除此网页链接吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>确定要从共享项目中删除此文件吗？</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip 文件</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>纯文本文件</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>无法共享此文件</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>无法共享此类型的文件。请选择视频、图像、音频文件、文档、PDF 或 zip 文件。</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>此文件为空或太大，无法共享。请选择其他文件。</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>找不到或无法打开此文件。请选择其他文件。</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>共享网页链接</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>网站网址</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>这似乎不是有效的网页链接。请重试</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>添加链接</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>目前无法添加您的文件</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>另一个文件正在上传到会话。请等待上传完成后重试。</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>批注已禁用</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>已启用主持人模式。只有当前演示者和主显示屏可以添加批注。</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>展示已禁用</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>已启用主持人模式。共享项目只能从主显示屏展示。</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>网格视图当前处于活动状态，因此已禁用此项目的展示。如需展示此项目，请先退出网格视图。</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>未使用代理设置</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>无法使用已保存的代理设置：%1。在这些设置可用之前，应用程序将不通过代理进行连接。设置会被保留；网络发生变化时会再次尝试，并可在“设置”中检查。</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>设置不完整</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>无法下载自动配置脚本</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>无法运行自动配置脚本（脚本有错误，或运行时间过长、占用内存过多）</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>无法连接到代理</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>代理要求提供用户名和密码</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>代理未接受该用户名和密码</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>自动配置脚本超过 4 MiB，因此未被使用。</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>自动配置脚本超过 4 MiB</translation>
    </message>
</context>
</TS>
