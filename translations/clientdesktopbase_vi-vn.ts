<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Khi thiết lập proxy bằng tập lệnh cấu hình tự động, bạn phải chọn một tập lệnh. Vui lòng nhập URL và thử lại.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Lỗi khi áp dụng cài đặt proxy</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Loại lỗi: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Đang kết nối...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID phiên</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Đăng nhập bằng Google</translation>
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
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Cần trợ giúp?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Một giải pháp của &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Phiên</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Mục được chia sẻ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Bút</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Tẩy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa hết</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Chụp</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Một giáo viên đang điều phối phiên này</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Bạn có thể điều khiển màn hình chính từ đây</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Mời</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Điều khiển từ xa</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Đang chờ %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Màn hình được chia sẻ sẽ xuất hiện ở đây</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Màn hình của %1 đang được hiển thị trên màn hình chính của phòng</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Dừng trình bày</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Nhiều người tham gia đang được hiển thị trên màn hình chính</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Âm thanh và video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Truyền phát</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Tắt tiếng thiết bị này khi chia sẻ màn hình</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Khi bật, âm thanh của thiết bị này sẽ bị tắt trong khi chia sẻ màn hình. Âm thanh vẫn được phát qua màn hình chính.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Điều khiển Touchback</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Bật Touchback để bạn có thể điều khiển thiết bị của mình từ màn hình chính.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Tốc độ khung hình cao</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Khi bật, thiết bị này truyền phát với tốc độ khung hình cao hơn.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Lưu ý: Ứng dụng trên màn hình chính nên được cập nhật lên phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Chọn chất lượng truyền phát:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Không dùng proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Loại proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Địa chỉ máy chủ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Đã có phiên bản mới</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) hiện đã có - bạn đang dùng phiên bản %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Nhắc tôi sau</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Con trỏ</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Đang rời phiên...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Bạn có chắc chắn muốn rời phiên này ngay bây giờ không?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Bạn có thể tham gia lại bằng ID phiên cho đến khi phiên kết thúc. Vui lòng tải xuống các mục được chia sẻ bạn cần trước khi rời đi.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Thoát phiên</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Thoát %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Bạn có chắc chắn muốn rời phiên này và thoát %1 không?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 đang trình bày</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Chia sẻ màn hình của tôi</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Chia sẻ màn hình của bạn</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Người tham gia</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Chế độ xem lưới</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Xem tối đa %1 người tham gia cùng lúc trên màn hình chính.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Xóa người tham gia</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Bạn có chắc chắn muốn xóa %1 khỏi phiên không?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Không thể dùng chế độ xem lưới khi đang điều khiển từ xa.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Để mở chế độ xem lưới, bạn cần dừng điều khiển màn hình chính.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Đang tải lên...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Chia sẻ tệp</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Chia sẻ liên kết</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Chia sẻ nội dung đa phương tiện</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Ảnh và video</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Trình bày</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Tệp nén</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Đã tải xuống %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Bạn được mời trình bày</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Có người đã mời bạn chia sẻ màn hình lên màn hình chính của phòng họp.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Bạn muốn làm gì?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Bạn được mời chia sẻ</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Có người đã mời bạn chia sẻ màn hình lên màn hình chính.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Màn hình của bạn đang hiển thị trong lưới trên màn hình chính</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hiệu suất nhanh hơn, ổn định hơn&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Chất lượng truyền phát được đặt ở 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chất lượng cao hơn, có thể làm chậm hiệu suất&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Chất lượng truyền phát được đặt ở 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Màn hình của bạn đang hiển thị trên màn hình chính của phòng</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Người điều phối không phê duyệt màn hình của bạn</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Chia sẻ màn hình của bạn lên màn hình chính</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Chia sẻ màn hình của bạn lên lưới trên màn hình chính</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Bắt đầu trình bày</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Dừng phát sóng để tham gia phiên khác</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Dừng phát sóng để rời phiên</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Bạn đã dừng trình bày</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Thay đổi ngôn ngữ (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Ngôn ngữ của ứng dụng sẽ được đặt thành %1. Vui lòng nhấn Áp dụng để xác nhận thay đổi này.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Chọn ngôn ngữ:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Phiên đã đạt số lượng người tham gia tối đa.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Màn hình chính không hỗ trợ đăng nhập giáo viên.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Không thể xác nhận thông tin đăng nhập của bạn. Vui lòng đăng nhập lại.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Đăng nhập bị từ chối</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Tài khoản của bạn không được phép điều phối phiên này.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Sự cố kết nối</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Đã mất kết nối với màn hình chính.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Đã xảy ra lỗi không mong muốn. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Chế độ điều phối đang bật</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Chúng tôi cần bạn cấp quyền</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Để bật quyền chụp màn hình, hãy đi tới Cài đặt - Bảo mật và quyền riêng tư...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, đã hiểu</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Cho phép truy cập mạng cục bộ để tìm các màn hình ở gần.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Cho phép</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Người điều phối sẽ sớm cho bạn vào</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Chọn nội dung để chia sẻ</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Toàn bộ màn hình</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Cửa sổ (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Màn hình của bạn sẽ được phát sóng lên màn hình chính.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Màn hình khả dụng</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Chúng tôi đã tìm thấy &lt;b&gt;1&lt;/b&gt; màn hình ở gần</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Chúng tôi đã tìm thấy &lt;b&gt;%1&lt;/b&gt; màn hình ở gần</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Xem tối đa %1 người tham gia trên màn hình chính.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Chế độ điều phối cho phép bạn phê duyệt nội dung hiển thị trên màn hình chính.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Cập nhật màn hình chính để sử dụng chế độ điều phối.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Cập nhật màn hình chính để điều phối phiên này.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Màn hình này chưa hỗ trợ kết nối không giới hạn.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Phê duyệt</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Đang chờ phê duyệt</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Kết nối với phiên để chia sẻ màn hình của bạn.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Điều khiển phiên của bạn</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Mời người tham gia chia sẻ và nắm quyền điều khiển phiên của bạn</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>ví dụ: Nguyễn Văn An</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Đăng nhập với tư cách giáo viên</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Nhập ID hiển thị trên màn hình chính</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Vui lòng nhập tên, bạn có thể đặt tên bất kỳ</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Hiện không có ai đang trình bày</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vui lòng chờ, hoặc hãy là người đầu tiên trình bày...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Mời người tham gia</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Đang trình bày màn hình...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(bạn)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Đã bật chế độ xem lưới</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Tự động phát hiện cài đặt</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Sử dụng tập lệnh cấu hình tự động</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Thiết lập proxy thủ công</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL tập lệnh</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Nếu proxy yêu cầu mật khẩu:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Thông số proxy chưa đầy đủ</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Khi thiết lập proxy thủ công, “Địa chỉ máy chủ” và “Cổng” là các trường bắt buộc. Vui lòng nhập thông tin proxy và thử lại.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Khi thiết lập proxy thủ công, hãy đảm bảo bạn đã nhập tên người dùng và mật khẩu. Vui lòng kiểm tra và thử lại.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Đã thiết lập proxy thành công.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Bạn có muốn tải xuống ngay bây giờ không?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Việc này chỉ mất khoảng một phút...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Tải xuống bản cập nhật</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Đang tải xuống bản cập nhật...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Bản cập nhật này là bắt buộc: không thể sử dụng ứng dụng khách cho đến khi bản cập nhật được cài đặt.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Bản cập nhật đã được tải xuống và xác minh.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Cài đặt bản cập nhật</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Không thể tải xuống bản cập nhật</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Có bản cập nhật</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Đã có bản cập nhật cho ứng dụng khách %1 solitra. Vui lòng truy cập %2 để tải phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Người khác đang trình bày. Nhấp vào “Trở thành người trình bày” nếu bạn muốn nắm quyền điều khiển và chia sẻ màn hình lên màn hình chính của phòng họp.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Trở thành người trình bày</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Thoát chế độ xem lưới</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Đã thêm vào lưới</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Lưu ý: Khi bạn mời ai đó chia sẻ, mọi nội dung đang hoạt động trên màn hình chính sẽ bị kết thúc.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Mời người tham gia chia sẻ màn hình của họ.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Xác nhận kết nối của bạn</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Bạn cần xác nhận kết nối trên màn hình chính trước khi có thể điều khiển phiên này.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Đặt mình làm người điều phối</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Để điều khiển phiên này, vui lòng đặt mình làm người điều phối trên màn hình chính.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Có, xóa</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Thoát chế độ xem lưới sẽ dừng việc chia sẻ màn hình của tất cả người tham gia. Bạn có chắc chắn muốn thoát và quay về màn hình chủ trên màn hình chính không? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Có, thoát</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Dừng điều khiển từ xa</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Dừng điều khiển</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Thêm</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Nhiều người tham gia có thể chia sẻ màn hình cùng lúc.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Đang chia sẻ màn hình…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Bạn đang chia sẻ màn hình trong chế độ xem lưới.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Tạm dừng chia sẻ</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Tiếp tục chia sẻ</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Dừng chia sẻ</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Đã tạm dừng chia sẻ màn hình…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Màn hình của bạn đã bị ẩn khỏi chế độ xem lưới và không hiển thị trên màn hình chính.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu suất</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Đặt chất lượng truyền phát mặc định:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Ghi nhớ lựa chọn của tôi và đặt làm mặc định</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Đang chia sẻ màn hình của bạn...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Sau khi được phê duyệt, màn hình của bạn sẽ hiển thị trên màn hình chính</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Chia sẻ màn hình bị từ chối</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Người điều phối không phê duyệt yêu cầu chia sẻ màn hình của bạn</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Màn hình chính</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Phiên đã đầy</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Cần cập nhật</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Đã xảy ra sự cố</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Đã bị xóa khỏi phiên</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Bạn đã bị xóa khỏi phiên.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Gặp sự cố</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Danh tính của màn hình chính đã thay đổi</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Màn hình chính tại %1 tự nhận dạng khác với lần gần nhất máy tính này tham gia vào nó. Điều này xảy ra khi màn hình được thay thế hoặc cài đặt lại, nhưng cũng có thể có nghĩa là một thiết bị khác đang giả mạo nó.

Danh tính mới: %2

Chỉ tin cậy danh tính mới nếu bạn biết lý do nó thay đổi.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Tin cậy danh tính mới</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Các màn hình chính đã biết</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Chưa ghi nhớ màn hình chính nào.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Quên</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Đã đặt lại cài đặt</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Không thể đọc tệp cài đặt nên cài đặt được khôi phục về mặc định. Tệp bị hỏng đã được giữ lại dưới tên %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Cần quyền truy cập mạng cục bộ</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Đang chờ lời mời…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Chia sẻ âm thanh</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Đang bắt đầu điều khiển từ xa</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Đang điều khiển màn hình</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Đã dừng điều khiển từ xa</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Điều khiển từ xa đã bị dừng trên màn hình chính. Bạn không thể điều khiển màn hình từ xa nữa.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Điều khiển từ xa đã kết thúc</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Một sự cố không mong muốn đã chấm dứt việc điều khiển từ xa màn hình chính.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Sự cố điều khiển từ xa</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Đã xảy ra sự cố khi lấy hình ảnh màn hình chính để điều khiển từ xa. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Phát sóng màn hình chính</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Xem phát sóng</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Tham gia phiên</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Bật chế độ điều phối</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Không kết nối được</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Chưa hỗ trợ kết nối không giới hạn</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Chọn khu vực của bạn</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Chọn khu vực của bạn để kết nối với máy chủ phù hợp.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Hoa Kỳ và phần còn lại của thế giới</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Chỉ châu Âu</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Không thể đăng nhập</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Chúng tôi gặp sự cố khi đăng nhập vào tài khoản của bạn. Vui lòng liên hệ quản trị viên CNTT để được hỗ trợ.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Việc đăng nhập cần cổng %1 trên máy tính này, nhưng một chương trình khác đang sử dụng cổng đó. Hãy đóng chương trình đó và thử lại.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Đang kết nối với tư cách:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Bản xem trước của nội dung được chia sẻ sẽ sớm có</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Lưu ý: Khi bạn mời ai đó chia sẻ, mọi nội dung đang hoạt động trên màn hình chính sẽ bị kết thúc</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Đã có sự cố</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 không còn khả dụng. Hiện đang dùng %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 không còn khả dụng.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID cuộc họp: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Đang trình chiếu video...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Video này đang được hiển thị trên màn hình chính của phòng</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Đang trình chiếu liên kết web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Liên kết web này đang được hiển thị trên màn hình chính của phòng</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Sẵn sàng phát</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Đang phát...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Bạn có chắc muốn xóa tất cả chú thích không?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Không thể hoàn tác thao tác này, chú thích của tất cả người tham gia sẽ bị xóa</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Chia sẻ tệp và liên kết web với những người tham gia khác</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Chưa có nội dung nào được chia sẻ</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Hãy là người đầu tiên tải lên một tệp hoặc chia sẻ một liên kết...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Chưa có video nào được chia sẻ</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Tải lên một tệp video từ máy tính của bạn...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Chưa có liên kết nào được chia sẻ</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Chia sẻ một liên kết web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Chưa có tệp nào khác được chia sẻ</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Hãy là người đầu tiên chia sẻ tài liệu, PDF, hình ảnh, v.v...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Xin lưu ý, tất cả mục được chia sẻ sẽ bị xóa khi phiên của bạn kết thúc.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Chia sẻ một tệp từ máy tính của bạn</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Chia sẻ một liên kết web hoặc video web</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Đang tải video lên...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Đang tải tệp lên...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Lỗi tải lên!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Tải lên không thành công. Vui lòng thử lại</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Đã hủy tải lên!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Đã hủy tải lên. Vui lòng thử lại</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Đang tải tệp lên...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Bạn có chắc muốn xóa video này khỏi các mục được chia sẻ không?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Không thể hoàn tác thao tác này và mục sẽ bị xóa khỏi các mục được chia sẻ của tất cả người tham gia đang kết nối.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Bạn có chắc muốn xóa liên kết web này khỏi các mục được chia sẻ không?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Bạn có chắc muốn xóa tệp này khỏi các mục được chia sẻ không?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Tệp zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Tệp hình ảnh</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Tệp âm thanh</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Tệp văn bản thuần</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Tệp PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Chọn một tệp</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Không thể chia sẻ tệp này</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Không thể chia sẻ tệp thuộc loại này. Vui lòng chọn video, hình ảnh, tệp âm thanh, tài liệu, PDF hoặc tệp zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Tệp này trống hoặc quá lớn để chia sẻ. Vui lòng chọn tệp khác.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Không thể tìm thấy hoặc mở tệp này. Vui lòng chọn tệp khác.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Chia sẻ liên kết web</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL trang web</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Đây có vẻ không phải là liên kết web hợp lệ. Vui lòng thử lại</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Thêm liên kết</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Hiện không thể thêm tệp của bạn</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Một tệp khác đang được tải lên phiên. Vui lòng đợi quá trình tải lên hoàn tất rồi thử lại.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Đã tắt chú thích</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Chế độ người điều hành đang bật. Chỉ người trình bày hiện tại và màn hình chính mới có thể thêm chú thích.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Đã tắt trình chiếu</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Chế độ người điều hành đang bật. Chỉ có thể trình chiếu các mục được chia sẻ từ màn hình chính.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Chế độ xem lưới đang bật nên việc trình chiếu mục này bị tắt. Nếu cần trình chiếu mục này, trước tiên bạn cần thoát chế độ xem lưới.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Không dùng cài đặt proxy</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Không thể sử dụng cài đặt proxy đã lưu: %1. Cho đến khi cài đặt hoạt động, ứng dụng sẽ kết nối mà không qua proxy. Cài đặt vẫn được giữ lại; chúng sẽ được thử lại khi mạng thay đổi và có thể được kiểm tra trong Cài đặt.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>cài đặt chưa đầy đủ</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>không thể tải xuống tập lệnh cấu hình tự động</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>không thể chạy tập lệnh cấu hình tự động (tập lệnh có lỗi, hoặc chạy quá lâu hay dùng quá nhiều bộ nhớ)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>không thể kết nối tới proxy</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>proxy yêu cầu tên người dùng và mật khẩu</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>proxy không chấp nhận tên người dùng và mật khẩu</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Tập lệnh cấu hình tự động lớn hơn 4 MiB nên không được sử dụng.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>tập lệnh cấu hình tự động lớn hơn 4 MiB</translation>
    </message>
</context>
</TS>
