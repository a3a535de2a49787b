<?xml version="1.0" encoding="GBK"?>
<!-- Style "xmldoc": shows a page (element page) or the contents (element contents) of the XML
     style as an HTML page. The settings element of the document carries the style options. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="UTF-8" doctype-system="about:legacy-compat" indent="no"/>

<xsl:variable name="settings" select="/*/settings"/>
<!-- The engine writes the text's "<", ">" and "&" as these full-width symbols. -->
<xsl:variable name="symbols" select="'&#x226E;&#x226F;&#xFFE1;'"/>
<xsl:variable name="plain" select="'&lt;&gt;&amp;'"/>

<xsl:template match="/">
<html lang="zh-CN">
<head>
<meta name="viewport" content="width=device-width, initial-scale=1"/>
<meta name="generator" content="MERLAX"/>
<title><xsl:value-of select="normalize-space(/*/title)"/></title>
<link rel="stylesheet" href="xmldoc/xmldoc.css"/>
<xsl:if test="normalize-space($settings/accent) != ''">
<style><xsl:text>:root { --accent: </xsl:text><xsl:value-of select="normalize-space($settings/accent)"/><xsl:text>; }</xsl:text></style>
</xsl:if>
</head>
<body class="xmldoc {normalize-space($settings/scheme)} {normalize-space($settings/textsize)}">
<xsl:apply-templates select="/page | /contents"/>
</body>
</html>
</xsl:template>

<xsl:template match="page">
<xsl:variable name="lines" select="text/line[not(position() = last() and . = '')]"/>
<!-- A first line that repeats the title is shown as the title only. -->
<xsl:variable name="first">
<xsl:call-template name="shown"><xsl:with-param name="text" select="$lines[1]"/></xsl:call-template>
</xsl:variable>
<xsl:variable name="skip" select="number(normalize-space($first) = normalize-space(title))"/>
<main class="page">
<xsl:if test="normalize-space($settings/navigation) != 'hidden'">
<xsl:apply-templates select="navigation"><xsl:with-param name="where" select="'nav-top'"/></xsl:apply-templates>
</xsl:if>
<article>
<h1><xsl:value-of select="normalize-space(title)"/></h1>
<div class="text">
<xsl:apply-templates select="$lines[position() &gt; $skip]"/>
</div>
</article>
<xsl:if test="normalize-space($settings/navigation) != 'hidden'">
<xsl:apply-templates select="navigation"><xsl:with-param name="where" select="'nav-bottom'"/></xsl:apply-templates>
</xsl:if>
</main>
<xsl:apply-templates select="footer"/>
</xsl:template>

<xsl:template match="navigation">
<xsl:param name="where"/>
<nav class="nav {$where}">
<xsl:for-each select="link">
<a class="{@rel}" href="{@href}"><xsl:value-of select="."/></a>
</xsl:for-each>
</nav>
</xsl:template>

<xsl:template match="line">
<xsl:choose>
<xsl:when test=". = ''"><div class="gap"></div></xsl:when>
<xsl:otherwise><p><xsl:call-template name="shown"><xsl:with-param name="text" select="."/></xsl:call-template></p></xsl:otherwise>
</xsl:choose>
</xsl:template>

<xsl:template name="shown">
<xsl:param name="text"/>
<xsl:choose>
<xsl:when test="normalize-space($settings/symbols) = 'restore'"><xsl:value-of select="translate($text, $symbols, $plain)"/></xsl:when>
<xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
</xsl:choose>
</xsl:template>

<xsl:template match="contents">
<main class="page">
<h1><xsl:value-of select="normalize-space(title)"/></h1>
<ol class="toc">
<xsl:for-each select="entry">
<li><a href="{@href}"><xsl:value-of select="."/></a></li>
</xsl:for-each>
</ol>
</main>
<xsl:apply-templates select="footer"/>
</xsl:template>

<xsl:template match="footer">
<xsl:if test="normalize-space(.) != ''">
<footer class="footer"><xsl:value-of select="normalize-space(.)"/></footer>
</xsl:if>
</xsl:template>

</xsl:stylesheet>
