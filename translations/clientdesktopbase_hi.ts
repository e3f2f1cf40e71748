<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>ऑटो कॉन्फ़िगरेशन स्क्रिप्ट का उपयोग करके प्रॉक्सी सेट अप करते समय, आपको एक स्क्रिप्ट चुननी होगी। कृपया URL दर्ज करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>प्रॉक्सी सेटिंग्स लागू करने में त्रुटि</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>त्रुटि का प्रकार: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>कनेक्ट हो रहा है...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>सत्र ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google से साइन इन करें</translation>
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
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>मदद चाहिए?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orbano&lt;/b&gt; का समाधान</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>साझा किए गए आइटम</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>पेन</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>इरेज़र</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>कैप्चर</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>एक शिक्षक इस सत्र को मॉडरेट कर रहे हैं</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>आप यहाँ से मुख्य डिस्प्ले को नियंत्रित कर सकते हैं</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>आमंत्रित करें</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>रिमोट कंट्रोल</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>%1 की प्रतीक्षा की जा रही है</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>साझा की गई स्क्रीन यहाँ दिखाई देगी</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>कमरे के मुख्य डिस्प्ले पर अभी %1 की स्क्रीन दिखाई जा रही है</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>प्रस्तुत करना बंद करें</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>व्हाइटबोर्ड</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>मुख्य डिस्प्ले पर कई प्रतिभागी दिखाए जा रहे हैं</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>ऑडियो और वीडियो</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>स्ट्रीमिंग</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>स्क्रीन साझा करते समय इस डिवाइस को म्यूट करें</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>चालू होने पर, स्क्रीन साझा करते समय इस डिवाइस का ऑडियो म्यूट रहेगा। कोई भी ऑडियो फिर भी मुख्य डिस्प्ले से चलेगा।</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>टच नियंत्रण</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>टच नियंत्रण चालू करें ताकि आप मुख्य डिस्प्ले से अपने डिवाइस को नियंत्रित कर सकें।</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>उच्च फ़्रेम दर</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>चालू होने पर, यह डिवाइस उच्च फ़्रेम दर के साथ स्ट्रीम करता है।</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>नोट: मुख्य डिस्प्ले पर मौजूद ऐप्लिकेशन को नवीनतम संस्करण में अपडेट किया जाना चाहिए।</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>प्रॉक्सी सेट करें</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>स्ट्रीमिंग गुणवत्ता चुनें:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>कोई प्रॉक्सी नहीं</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>प्रॉक्सी का प्रकार</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>होस्ट पता</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>पोर्ट</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>एक नया संस्करण उपलब्ध है</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) अब उपलब्ध है - आपके पास %5 (%3 %4) इंस्टॉल है।</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>मुझे बाद में याद दिलाएँ</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 में से %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>ध्वनि</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>कर्सर</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>मेनू</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>सत्र छोड़ा जा रहा है...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>क्या आप वाकई अभी यह सत्र छोड़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>सत्र समाप्त होने तक आप सत्र ID का उपयोग करके फिर से जुड़ सकते हैं। कृपया जाने से पहले अपने ज़रूरी सभी साझा किए गए आइटम डाउनलोड कर लें।</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>सत्र से बाहर निकलें</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 से बाहर निकलें</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>क्या आप वाकई यह सत्र छोड़कर %1 से बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 प्रस्तुत कर रहे हैं</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>मेरी स्क्रीन साझा करें</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>अपनी स्क्रीन साझा करें</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>प्रतिभागी</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>ग्रिड व्यू</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>मुख्य डिस्प्ले पर एक साथ अधिकतम %1 प्रतिभागियों को देखें।</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>साझा करें</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>प्रतिभागी को हटाएँ</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>क्या आप वाकई %1 को सत्र से हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>रिमोट कंट्रोल सक्रिय रहते हुए ग्रिड व्यू का उपयोग नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>ग्रिड व्यू खोलने के लिए, आपको मुख्य डिस्प्ले को नियंत्रित करना बंद करना होगा।</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>अपलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>फ़ाइल साझा करें</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>लिंक साझा करें</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>मीडिया साझा करें</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>फ़ोटो और वीडियो</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>प्रस्तुत करें</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>आर्काइव</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 डाउनलोड हो गया</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>आपको प्रस्तुत करने के लिए आमंत्रित किया गया है</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>किसी ने आपको सत्र कक्ष के मुख्य डिस्प्ले पर अपनी स्क्रीन साझा करने के लिए आमंत्रित किया है।</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>आप क्या करना चाहेंगे?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>आपको साझा करने के लिए आमंत्रित किया गया है</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>किसी ने आपको मुख्य डिस्प्ले पर अपनी स्क्रीन साझा करने के लिए आमंत्रित किया है।</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>आपकी स्क्रीन मुख्य डिस्प्ले पर ग्रिड में दिखाई जा रही है</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;तेज़, अधिक स्थिर प्रदर्शन&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>स्ट्रीमिंग गुणवत्ता 720p पर सेट है</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;उच्च गुणवत्ता, प्रदर्शन धीमा हो सकता है&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>स्ट्रीमिंग गुणवत्ता 1080p पर सेट है</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>आपकी स्क्रीन कमरे के मुख्य डिस्प्ले पर दिखाई जा रही है</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>मॉडरेटर ने आपकी स्क्रीन को स्वीकृति नहीं दी</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>अपनी स्क्रीन मुख्य डिस्प्ले पर साझा करें</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>अपनी स्क्रीन मुख्य डिस्प्ले पर ग्रिड में साझा करें</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>प्रस्तुत करना शुरू करें</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>दूसरे सत्र में शामिल होने के लिए ब्रॉडकास्ट बंद करें</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>सत्र छोड़ने के लिए ब्रॉडकास्ट बंद करें</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>आपने प्रस्तुत करना बंद कर दिया है</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>भाषा बदलें (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>ऐप्लिकेशन की भाषा %1 पर सेट की जाएगी। इस बदलाव की पुष्टि करने के लिए कृपया ‘लागू करें’ पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>भाषा चयन:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>सत्र में प्रतिभागियों की अधिकतम संख्या पूरी हो गई है।</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>मुख्य डिस्प्ले शिक्षक साइन-इन का समर्थन नहीं करता है।</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>आपके साइन-इन की पुष्टि नहीं की जा सकी। कृपया फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>साइन-इन अस्वीकार किया गया</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>आपके खाते को इस सत्र को मॉडरेट करने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>कनेक्शन समस्या</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>मुख्य डिस्प्ले से कनेक्शन टूट गया।</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>एक अनपेक्षित त्रुटि हुई। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>मॉडरेटर मोड चालू है</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>हमें आपकी अनुमति चाहिए</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>स्क्रीन कैप्चर की अनुमति चालू करने के लिए, सेटिंग्स - सुरक्षा और गोपनीयता पर जाएँ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>ठीक है, समझ गए</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>आस-पास के डिस्प्ले ढूँढने के लिए स्थानीय नेटवर्क तक पहुँच की अनुमति दें।</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>अनुमति दें</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>मॉडरेटर जल्द ही आपको अंदर आने देंगे</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>चुनें कि क्या साझा करना है</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>पूरी स्क्रीन</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>स्क्रीन</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>विंडो (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>आपकी स्क्रीन मुख्य डिस्प्ले पर ब्रॉडकास्ट की जाएगी।</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>उपलब्ध डिस्प्ले</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>हमें आस-पास &lt;b&gt;1&lt;/b&gt; डिस्प्ले मिला है</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>हमें आस-पास &lt;b&gt;%1&lt;/b&gt; डिस्प्ले मिले हैं</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>शामिल हों</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>मुख्य डिस्प्ले पर अधिकतम %1 प्रतिभागियों को देखें।</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>मॉडरेटर मोड से आप स्वीकृत कर सकते हैं कि मुख्य डिस्प्ले पर क्या दिखाया जाए।</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>मॉडरेटर मोड का उपयोग करने के लिए मुख्य डिस्प्ले को अपडेट करें।</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>इस सत्र को मॉडरेट करने के लिए मुख्य डिस्प्ले को अपडेट करें।</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>यह डिस्प्ले अभी असीमित कनेक्शन का समर्थन नहीं करता है।</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>स्वीकृत करें</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>स्वीकृति की प्रतीक्षा है</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>अपनी स्क्रीन साझा करने के लिए सत्र से कनेक्ट करें।</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>अपने सत्र को नियंत्रित करें</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>प्रतिभागियों को साझा करने के लिए आमंत्रित करें और अपने सत्र का नियंत्रण लें</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>उदा. प्रिया शर्मा</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>शिक्षक के रूप में साइन इन करें</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>मुख्य डिस्प्ले पर दिखाई गई ID दर्ज करें</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>कृपया कोई नाम दर्ज करें, यह आपकी पसंद का कोई भी नाम हो सकता है</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>अभी कोई प्रस्तुत नहीं कर रहा है</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>थोड़ा इंतज़ार करें, या सबसे पहले प्रस्तुत करें...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>किसी प्रतिभागी को आमंत्रित करें</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>स्क्रीन प्रस्तुत की जा रही है...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(आप)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>ग्रिड व्यू चालू कर दिया गया है</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>सेटिंग्स स्वचालित रूप से पहचानें</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>ऑटो कॉन्फ़िगरेशन स्क्रिप्ट का उपयोग करें</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>प्रॉक्सी मैन्युअल रूप से सेट अप करें</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>स्क्रिप्ट URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>यदि प्रॉक्सी को पासवर्ड चाहिए:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>प्रॉक्सी पैरामीटर अधूरे हैं</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>प्रॉक्सी मैन्युअल रूप से सेट अप करते समय, ‘होस्ट पता’ और ‘पोर्ट’ आवश्यक फ़ील्ड हैं। कृपया अपने प्रॉक्सी विवरण दर्ज करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>प्रॉक्सी मैन्युअल रूप से सेट अप करते समय, सुनिश्चित करें कि आपने अपना उपयोगकर्ता नाम और पासवर्ड दर्ज किया है। कृपया जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>सफल</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>आपका प्रॉक्सी सफलतापूर्वक सेट कर दिया गया है।</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>क्या आप इसे अभी डाउनलोड करना चाहेंगे?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>इसमें बस एक मिनट लगना चाहिए...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>अपडेट डाउनलोड करें</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>अपडेट डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>यह अपडेट आवश्यक है: इसे इंस्टॉल किए बिना क्लाइंट का उपयोग नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>अपडेट डाउनलोड और सत्यापित कर दिया गया है।</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>अपडेट इंस्टॉल करें</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>अपडेट डाउनलोड नहीं किया जा सका</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>अपडेट उपलब्ध है</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>%1 solitra क्लाइंट के लिए एक अपडेट उपलब्ध है। नवीनतम संस्करण पाने के लिए कृपया %2 पर जाएँ।</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>अभी कोई और प्रस्तुत कर रहा है। यदि आप नियंत्रण लेकर अपनी स्क्रीन मीटिंग रूम के मुख्य डिस्प्ले पर साझा करना चाहते हैं, तो ‘प्रस्तुतकर्ता बनें’ पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>प्रस्तुतकर्ता बनें</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>ग्रिड व्यू से बाहर निकलें</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>ग्रिड में जोड़े गए</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>नोट: जब आप किसी को साझा करने के लिए आमंत्रित करते हैं, तो मुख्य डिस्प्ले पर जो कुछ भी सक्रिय है वह समाप्त हो जाएगा।</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>किसी प्रतिभागी को उसकी स्क्रीन साझा करने के लिए आमंत्रित करें।</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>अपने कनेक्शन की पुष्टि करें</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>इस सत्र को नियंत्रित करने से पहले आपको मुख्य डिस्प्ले पर अपने कनेक्शन की पुष्टि करनी होगी।</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>स्वयं को मॉडरेटर के रूप में सेट करें</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>इस सत्र को नियंत्रित करने के लिए, कृपया मुख्य डिस्प्ले पर स्वयं को मॉडरेटर के रूप में सेट करें।</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>हाँ, हटाएँ</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>ग्रिड व्यू से बाहर निकलने पर अभी अपनी स्क्रीन साझा कर रहे सभी प्रतिभागियों का साझाकरण रुक जाएगा। क्या आप वाकई बाहर निकलकर मुख्य डिस्प्ले की होम स्क्रीन पर लौटना चाहते हैं? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>हाँ, बाहर निकलें</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>रिमोट कंट्रोल बंद करें</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>नियंत्रण बंद करें</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ जोड़ें</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>कई प्रतिभागी एक ही समय में अपनी स्क्रीन साझा कर सकते हैं।</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>स्क्रीन साझा की जा रही है…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>आप ग्रिड व्यू में अपनी स्क्रीन साझा कर रहे हैं।</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>साझाकरण रोकें</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>साझाकरण फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>साझा करना बंद करें</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>स्क्रीन साझाकरण रोका गया…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>आपकी स्क्रीन ग्रिड व्यू से छिपी है और मुख्य डिस्प्ले पर नहीं देखी जा सकती।</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>प्रदर्शन</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>अपनी डिफ़ॉल्ट स्ट्रीमिंग गुणवत्ता सेट करें:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>मेरी पसंद याद रखें और डिफ़ॉल्ट के रूप में सेट करें</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>आपकी स्क्रीन साझा की जा रही है...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>स्वीकृति मिलने पर, आपकी स्क्रीन मुख्य डिस्प्ले पर दिखाई जाएगी</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>स्क्रीन साझाकरण अस्वीकार किया गया</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>मॉडरेटर ने आपके स्क्रीन साझाकरण को स्वीकृति नहीं दी</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>मुख्य डिस्प्ले</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>सत्र भरा हुआ है</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>अपडेट आवश्यक है</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>एक समस्या हुई है</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>सत्र से हटाया गया</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>आपको सत्र से हटा दिया गया।</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>समस्या आई</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>मुख्य डिस्प्ले की पहचान बदल गई है</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>%1 पर मौजूद मुख्य डिस्प्ले अपनी पहचान उस समय से अलग बता रहा है जब यह कंप्यूटर पिछली बार इससे जुड़ा था। ऐसा तब होता है जब डिस्प्ले बदला गया हो या उसे फिर से इंस्टॉल किया गया हो, लेकिन इसका यह अर्थ भी हो सकता है कि कोई दूसरा डिवाइस इसका रूप धारण कर रहा है।

नई पहचान: %2

नई पहचान पर तभी भरोसा करें जब आप जानते हों कि यह क्यों बदली।</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>नई पहचान पर भरोसा करें</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>ज्ञात मुख्य डिस्प्ले</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>अभी तक कोई मुख्य डिस्प्ले याद नहीं रखा गया है।</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>भूल जाएँ</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>सेटिंग्स रीसेट कर दी गईं</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>सेटिंग्स फ़ाइल पढ़ी नहीं जा सकी, इसलिए सेटिंग्स अपने डिफ़ॉल्ट मानों से शुरू हो रही हैं। क्षतिग्रस्त फ़ाइल को %1 के रूप में रखा गया है।</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>स्थानीय नेटवर्क तक पहुँच आवश्यक है</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>आमंत्रण की प्रतीक्षा है…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>ऑडियो साझा करें</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>रिमोट कंट्रोल शुरू हो रहा है</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>स्क्रीन नियंत्रित की जा रही है</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>रिमोट कंट्रोल बंद हो गया</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>मुख्य डिस्प्ले पर रिमोट कंट्रोल बंद कर दिया गया है। अब आप स्क्रीन को रिमोट से नियंत्रित नहीं कर सकते।</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>रिमोट कंट्रोल समाप्त हो गया</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>एक अनपेक्षित समस्या के कारण मुख्य डिस्प्ले का रिमोट कंट्रोल समाप्त हो गया है।</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>रिमोट कंट्रोल समस्या</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>रिमोट कंट्रोल के लिए मुख्य डिस्प्ले की स्क्रीन प्राप्त करने में समस्या हुई, इसलिए कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>मुख्य डिस्प्ले पर ब्रॉडकास्ट</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>ब्रॉडकास्ट देखें</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>सत्र में शामिल हों</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>मॉडरेटर मोड चालू करें</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>कनेक्ट नहीं हो सका</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>असीमित कनेक्शन अभी समर्थित नहीं हैं</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>अपना क्षेत्र चुनें</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>सही सर्वर से कनेक्ट करने के लिए अपना क्षेत्र चुनें।</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>संयुक्त राज्य अमेरिका और शेष विश्व</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>केवल यूरोप</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>साइन इन नहीं हो सका</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>आपके खाते में साइन इन करते समय हमें एक समस्या आई। सहायता के लिए कृपया अपने IT व्यवस्थापक से संपर्क करें।</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>साइन इन करने के लिए इस कंप्यूटर पर पोर्ट %1 चाहिए, जिसका उपयोग कोई दूसरा प्रोग्राम कर रहा है। उस प्रोग्राम को बंद करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>इस रूप में कनेक्ट हो रहा है:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>जो साझा किया जा रहा है उसका पूर्वावलोकन जल्द ही उपलब्ध होगा</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>नोट: जब आप किसी को साझा करने के लिए आमंत्रित करते हैं, तो मुख्य डिस्प्ले पर जो कुछ भी सक्रिय है वह समाप्त हो जाएगा</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>एक समस्या हुई</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>कुछ गलत हो गया। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 अब उपलब्ध नहीं है। अब %2 का उपयोग हो रहा है।</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>मीटिंग ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>वीडियो प्रस्तुत किया जा रहा है...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>यह वीडियो अभी कमरे के मुख्य डिस्प्ले पर दिखाया जा रहा है</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>वेब लिंक प्रस्तुत किया जा रहा है...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>यह वेब लिंक अभी कमरे के मुख्य डिस्प्ले पर दिखाया जा रहा है</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>चलाने के लिए तैयार</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>चल रहा है...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>क्या आप वाकई सभी एनोटेशन साफ़ करना चाहते हैं?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>इसे पूर्ववत नहीं किया जा सकता, सभी प्रतिभागियों के एनोटेशन हटा दिए जाएँगे</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>अन्य प्रतिभागियों के साथ फ़ाइलें और वेब लिंक साझा करें</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>अभी तक कुछ भी साझा नहीं किया गया है</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>फ़ाइल अपलोड करने या लिंक साझा करने वाले पहले व्यक्ति बनें...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>अभी तक कोई वीडियो साझा नहीं किया गया है</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>अपने कंप्यूटर से वीडियो फ़ाइल अपलोड करें...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>अभी तक कोई लिंक साझा नहीं किया गया है</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>वेब लिंक साझा करें...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>अभी तक कोई अन्य फ़ाइल साझा नहीं की गई है</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>दस्तावेज़, PDF, छवि आदि साझा करने वाले पहले व्यक्ति बनें...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>कृपया ध्यान दें, आपका सत्र समाप्त होने पर सभी साझा आइटम हटा दिए जाएँगे।</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>अपने कंप्यूटर से फ़ाइल साझा करें</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>वेब लिंक या वेब वीडियो साझा करें</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>वीडियो अपलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>फ़ाइल अपलोड हो रही है...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>अपलोड त्रुटि!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>अपलोड विफल रहा। कृपया फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>अपलोड रद्द किया गया!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>अपलोड रद्द किया गया। कृपया फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>फ़ाइल अपलोड की जा रही है...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>क्या आप वाकई इस वीडियो को साझा आइटम से हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>इसे पूर्ववत नहीं किया जा सकता और इसे सभी कनेक्ट किए गए प्रतिभागियों के साझा आइटम से हटा दिया जाएगा।</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>क्या आप वाकई इस वेब लिंक को साझा आइटम से हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>क्या आप वाकई इस फ़ाइल को साझा आइटम से हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip फ़ाइल</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>छवि फ़ाइल</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>ऑडियो फ़ाइल</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>सादा टेक्स्ट फ़ाइल</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF फ़ाइल</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>यह फ़ाइल साझा नहीं की जा सकती</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>इस प्रकार की फ़ाइलें साझा नहीं की जा सकतीं। कृपया कोई वीडियो, छवि, ऑडियो फ़ाइल, दस्तावेज़, PDF या zip फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>यह फ़ाइल खाली है या साझा करने के लिए बहुत बड़ी है। कृपया कोई दूसरी फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>यह फ़ाइल नहीं मिली या खोली नहीं जा सकती। कृपया कोई दूसरी फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>वेब लिंक साझा करें</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>वेबसाइट URL</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>यह मान्य वेब लिंक जैसा नहीं दिखता। कृपया फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>लिंक जोड़ें</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>इस समय आपकी फ़ाइल नहीं जोड़ी जा सकती</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>सत्र में एक अन्य फ़ाइल अपलोड हो रही है, कृपया अपलोड पूरा होने तक प्रतीक्षा करें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>एनोटेशन अक्षम हैं</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>मॉडरेटर मोड सक्षम है। एनोटेशन केवल वर्तमान प्रस्तुतकर्ता और मुख्य डिस्प्ले पर ही जोड़े जा सकते हैं।</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>प्रस्तुति अक्षम है</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>मॉडरेटर मोड सक्षम है। साझा आइटम केवल मुख्य डिस्प्ले से ही प्रस्तुत किए जा सकते हैं।</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>ग्रिड व्यू अभी सक्रिय है, इसलिए इस आइटम को प्रस्तुत करना अक्षम है। यदि आपको यह आइटम प्रस्तुत करना है, तो पहले ग्रिड व्यू से बाहर निकलें।</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>प्रॉक्सी सेटिंग्स उपयोग में नहीं हैं</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>सहेजी गई प्रॉक्सी सेटिंग्स का उपयोग नहीं किया जा सका: %1। जब तक वे काम नहीं करतीं, ऐप्लिकेशन बिना प्रॉक्सी के कनेक्ट होता है। सेटिंग्स रखी जाती हैं; नेटवर्क बदलने पर उन्हें फिर से आज़माया जाता है, और उन्हें सेटिंग्स में जाँचा जा सकता है।</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>वे अधूरी हैं</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>ऑटो कॉन्फ़िगरेशन स्क्रिप्ट डाउनलोड नहीं की जा सकी</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>ऑटो कॉन्फ़िगरेशन स्क्रिप्ट चलाई नहीं जा सकी (उसमें त्रुटियाँ हैं, या उसने बहुत अधिक समय या बहुत अधिक मेमोरी ली)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>प्रॉक्सी तक नहीं पहुँचा जा सका</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>प्रॉक्सी उपयोगकर्ता नाम और पासवर्ड माँग रहा है</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>प्रॉक्सी ने उपयोगकर्ता नाम और पासवर्ड स्वीकार नहीं किया</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>ऑटो कॉन्फ़िगरेशन स्क्रिप्ट 4 MiB से बड़ी है, इसलिए उसका उपयोग नहीं किया गया।</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>ऑटो कॉन्फ़िगरेशन स्क्रिप्ट 4 MiB से बड़ी है</translation>
    </message>
</context>
</TS>
